/*
 * Finds the named parts of a skeleton by linear search, and turns a slot and an attachment name
 * index into a skin's attachment. The loader uses the same lookups while it fills the lists, so a
 * search then sees just what has been added so far.
 */
#include "skeleton/skeleton_data.h"

#include <algorithm>

namespace skeleton {
namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? nullptr : &*it;
}

template <class T>
int IndexOfNamed(const std::vector<T>& items, std::string_view name) {
    const T* found = FindNamed(items, name);
    // The pointer is into the vector's own storage, so its distance from the start is the index.
    return found ? static_cast<int>(found - items.data()) : -1;
}

}  // namespace

int SlotData::FindAttachmentName(std::string_view name) const {
    const auto it = std::find(attachmentNames.begin(), attachmentNames.end(), name);
    return it == attachmentNames.end() ? -1 : static_cast<int>(it - attachmentNames.begin());
}

const Attachment* Skin::Find(int slot, int nameIndex) const {
    // Rows may be missing or shorter than the slot's name list, since names added by later skins
    // don't lengthen them. The slot must not be negative.
    if (nameIndex < 0 || slot >= static_cast<int>(lookup.size())) return nullptr;
    const auto& names = lookup[slot];
    if (nameIndex >= static_cast<int>(names.size()) || names[nameIndex] < 0) return nullptr;
    return &attachments[names[nameIndex]];
}

int SkeletonData::FindBone(std::string_view name) const { return IndexOfNamed(bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexOfNamed(slots, name); }
const Skin* SkeletonData::FindSkin(std::string_view name) const { return FindNamed(skins, name); }
const EventData* SkeletonData::FindEvent(std::string_view name) const { return FindNamed(events, name); }
const Animation* SkeletonData::FindAnimation(std::string_view name) const { return FindNamed(animations, name); }

}  // namespace skeleton
