/*
 * Specialises engine::EnumNames for the two tween enums, giving each a compile-time array that
 * pairs its enumerators with their text. The specialisations must be visible before the engine's
 * template is used for these enums, so code that does so includes this header first.
 */
#pragma once
// Names of the easing curves and loop modes as authored data spells them, for enum fields of components.

#include <array>
#include <utility>

#include "engine/codecs.h"
#include "tween/ease.h"
#include "tween/options.h"

template <>
struct engine::EnumNames<tween::Ease> {
    using E = tween::Ease;
    // The array's length is deduced from its entries, so a curve left out here still compiles and
    // simply has no name. std::pair stores the literals as const char*, which gives the entries
    // one type despite their different lengths.
    static constexpr std::array values{
        std::pair{E::Linear, "Linear"},           std::pair{E::InQuad, "InQuad"},
        std::pair{E::OutQuad, "OutQuad"},         std::pair{E::InOutQuad, "InOutQuad"},
        std::pair{E::InCubic, "InCubic"},         std::pair{E::OutCubic, "OutCubic"},
        std::pair{E::InOutCubic, "InOutCubic"},   std::pair{E::InQuart, "InQuart"},
        std::pair{E::OutQuart, "OutQuart"},       std::pair{E::InOutQuart, "InOutQuart"},
        std::pair{E::InQuint, "InQuint"},         std::pair{E::OutQuint, "OutQuint"},
        std::pair{E::InOutQuint, "InOutQuint"},   std::pair{E::InSine, "InSine"},
        std::pair{E::OutSine, "OutSine"},         std::pair{E::InOutSine, "InOutSine"},
        std::pair{E::InExpo, "InExpo"},           std::pair{E::OutExpo, "OutExpo"},
        std::pair{E::InOutExpo, "InOutExpo"},     std::pair{E::InCirc, "InCirc"},
        std::pair{E::OutCirc, "OutCirc"},         std::pair{E::InOutCirc, "InOutCirc"},
        std::pair{E::InBack, "InBack"},           std::pair{E::OutBack, "OutBack"},
        std::pair{E::InOutBack, "InOutBack"},     std::pair{E::InElastic, "InElastic"},
        std::pair{E::OutElastic, "OutElastic"},   std::pair{E::InOutElastic, "InOutElastic"},
        std::pair{E::InBounce, "InBounce"},       std::pair{E::OutBounce, "OutBounce"},
        std::pair{E::InOutBounce, "InOutBounce"},
    };
};

template <>
struct engine::EnumNames<tween::LoopType> {
    using E = tween::LoopType;
    // The texts are separate from the identifiers: renaming an enumerator leaves the spelling in
    // data unchanged until its string is edited too.
    static constexpr std::array values{std::pair{E::Restart, "Restart"}, std::pair{E::Yoyo, "Yoyo"},
                                       std::pair{E::Incremental, "Incremental"}};
};
