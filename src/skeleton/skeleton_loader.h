#pragma once
// Reads skeleton files (JSON, written by people) into SkeletonData. Strict: an unknown key, a value of
// the wrong type and a name that refers to nothing are engine::LoadErrors naming the file and the
// JSON path, e.g. "Skeletons/Hero.json: $.animations.walk.bones.arm.rotate[2].time: expected a number".
//
// {
//   "bones": [ { "name": "root" },
//              { "name": "arm", "parent": "root", "x": 0.2, "y": 1.1, "rotation": 90, "length": 0.6 } ],
//   "slots": [ { "name": "arm", "bone": "arm", "color": "#ffffff", "attachment": "arm" } ],
//   "skins": { "default": { "arm": { "arm": { "image": "Sprites/Hero/arm", "x": 0.3, "rotation": -90,
//                                             "width": 0.2, "height": 0.6 } } } },
//   "events": { "step": { "int": 1, "float": 0.5, "string": "left" } },
//   "animations": { "wave": {
//       "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0, "curve": [0.25, 0, 0.75, 1] },
//                                       { "time": 0.5, "angle": 40 } ],
//                           "translate": [ { "time": 0, "x": 0, "y": 0.1, "curve": "stepped" } ],
//                           "scale": [ { "time": 0, "x": 1, "y": 1 } ] } },
//       "slots": { "arm": { "attachment": [ { "time": 0.25, "name": null } ],
//                           "color": [ { "time": 0, "color": "#ff000080" } ] } },
//       "events": [ { "time": 0.25, "name": "step", "string": "right" } ] } }
// }
//
// Bones list parents before children. Slots draw in their listed order, back to front. Rotation keys
// add to the bone's setup rotation, translation keys to its setup position, scale keys multiply its
// setup scale; colour keys replace the slot colour. A key's curve ("linear", the default, "stepped"
// or a Bezier [x1, y1, x2, y2]) shapes the way to the next key. Skins other than "default" fall back
// to it for slots they leave out.

#include <memory>
#include <string>
#include <string_view>

#include "skeleton/skeleton_data.h"

namespace skeleton {

// Parses the text of a skeleton file; `file` names it in errors, `resourcePath` names the skeleton.
std::shared_ptr<const SkeletonData> ParseSkeletonData(std::string_view text, const std::string& file, std::string resourcePath);
// Reads the skeleton at a resource path ("Skeletons/Hero" is Skeletons/Hero.json under the asset
// root); null when there is no such file.
std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view resourcePath);
// Makes engine::Resources load SkeletonData through LoadSkeletonData.
void RegisterSkeletonLoader();

}  // namespace skeleton
