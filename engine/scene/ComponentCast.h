#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"

namespace hl {

// The small number of a component's dynamic type, given on first sight
// (the type form is declared in Component.h).
int ComponentTypeSlot(const Component& component);

namespace detail {

// Per queried type T, whether each dynamic type (by slot) is a T: -1 not
// known yet, else 0 or 1.
template <class T>
struct CastAnswers {
    static inline std::vector<signed char> answers;

    // Works out and keeps the answer for the dynamic type of `component`.
    [[gnu::noinline]] static bool Find(Component& component, std::size_t slot) {
        if (slot >= answers.size()) {
            answers.resize(slot + 1, -1);
        }
        answers[slot] = dynamic_cast<T*>(&component) != nullptr ? 1 : 0;
        return answers[slot] != 0;
    }
};

}  // namespace detail

// dynamic_cast<T*>(&component), asked of the type system once per pair of
// dynamic type and T; lookups by type run through it.
template <class T>
T* ComponentCast(Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
        return &component;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(&component);  // a cross cast, to an interface
    } else {
        const auto slot = static_cast<std::size_t>(component.TypeSlot());
        const std::vector<signed char>& answers = detail::CastAnswers<T>::answers;
        const bool is = slot < answers.size() && answers[slot] >= 0 ? answers[slot] != 0
                                                                    : detail::CastAnswers<T>::Find(component, slot);
        return is ? static_cast<T*>(&component) : nullptr;
    }
}

}  // namespace hl
