/*
 * Fills the type registry with the engine's components under their text names, then adds the
 * loaders for templates, sprites and audio clips. Code that looks a type up by name or by instance
 * depends on this having run first.
 */
#include "engine/engine_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/registry.h"
#include "engine/scene/camera.h"
#include "engine/scene/sorting_group.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/sprite_loader.h"
#include "engine/template.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_helper.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterEngineTypes() {
    // GameObject's constructor looks up "Transform" by this exact name, so the string must stay in
    // step with that call, and registration must come before the first object is built. An object
    // made earlier would keep the result of a lookup done before the name was known.
    RegisterType<Transform>("Transform");
    RegisterType<Camera>("Camera");
    RegisterType<SpriteRenderer>("SpriteRenderer");
    RegisterType<SortingGroup>("SortingGroup");
    RegisterType<RectTransform>("RectTransform");
    RegisterType<Canvas>("Canvas");
    RegisterType<CanvasScaler>("CanvasScaler");
    RegisterType<CanvasGroup>("CanvasGroup");
    RegisterType<Image>("Image");
    RegisterType<Text>("Text");
    RegisterType<Button>("Button");
    RegisterType<PointerHelper>("PointerHelper");
    RegisterType<LayoutGroup>("LayoutGroup");
    RegisterType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterType<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterType<ScrollRect>("ScrollRect");
    RegisterType<RectMask2D>("RectMask2D");
    RegisterType<AudioSource>("AudioSource");
    RegisterTemplateLoader();
    RegisterSpriteLoader();
    RegisterAudioClipLoader();
}

}  // namespace engine
