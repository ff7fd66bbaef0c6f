#pragma once
// A parsed skeleton file: bones, slots, skins, events and animations. Immutable once loaded and
// shared by every skeleton built from it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "skeleton/animation.h"
#include "skeleton/pose.h"

namespace skeleton {

struct BoneData {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    BoneLocal setup;
    float length = 0;  // for tools; plays no part in posing
};

// A sprite image placed on a slot's bone.
struct Attachment {
    std::string name;
    std::string image;                    // sprite resource path, e.g. "Sprites/Hero/arm"
    std::array<engine::Vec2, 4> corners;  // in the bone's space: bottom-left, bottom-right, top-right, top-left
};

struct SlotData {
    std::string name;
    int bone = 0;
    engine::Color color;                       // setup colour
    int attachment = -1;                       // setup attachment: index into attachmentNames, -1 for none
    std::vector<std::string> attachmentNames;  // every name a skin gives an attachment of this slot

    int FindAttachmentName(std::string_view name) const;
};

// A named set of attachments per slot.
struct Skin {
    std::string name;
    std::vector<Attachment> attachments;
    std::vector<std::vector<int>> lookup;  // [slot][attachment name index] -> index into attachments, or -1

    // The attachment for a slot and one of its attachment names, or null when this skin has none.
    const Attachment* Find(int slot, int nameIndex) const;
};

// Defaults of an event; keys in animations may override the values.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonData {
    std::string path;             // resource path, e.g. "Skeletons/Hero"; names the skeleton in messages
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // in draw order, back to front
    std::vector<Skin> skins;      // the first is "default"
    std::vector<EventData> events;
    std::vector<Animation> animations;

    const Skin& defaultSkin() const { return skins.front(); }
    // Lookups by name; -1 or null when absent.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace skeleton
