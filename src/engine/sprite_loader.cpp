/*
 * Turns a resource path into a sprite record by finding the image file and reading its size. A
 * missing file gives null, while a file whose size cannot be read throws.
 */
#include "engine/sprite_loader.h"

#include "engine/image_info.h"
#include "engine/load_error.h"
#include "engine/resources.h"
#include "engine/sprite.h"

namespace engine {

void RegisterSpriteLoader() {
    Resources::SetLoader<Sprite>([](std::string_view path) -> std::shared_ptr<const void> {
        const auto file = Resources::Find(path, {".svg", ".png"});
        if (!file) return nullptr;
        const auto size = ReadImageSize(*file);
        if (!size) {
            // The error shows the path relative to the asset root.
            const std::string shown = file->lexically_relative(Resources::Root()).generic_string();
            throw LoadError(shown, "$", "not a PNG or an SVG with a width and a height");
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->path = std::string(path);
        sprite->file = file->string();
        // The size is in pixels; pixelsPerUnit keeps its default of 100.
        sprite->width = size->x;
        sprite->height = size->y;
        return sprite;
    });
}

}  // namespace engine
