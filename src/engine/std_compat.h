#pragma once
// The C++20 library pieces that the browser build's older libc++ lacks, filled in there; every other
// build gets the standard ones untouched.

#include <charconv>
#include <string>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#include <type_traits>

#ifndef __cpp_lib_to_chars
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#endif

namespace engine {

// std::from_chars for any number, floating-point too where the library has only the integer forms.
template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
    static_assert(std::is_arithmetic_v<Number>);
#ifdef __cpp_lib_to_chars
    return std::from_chars(first, last, value);
#else
    if constexpr (std::is_integral_v<Number>) {
        return std::from_chars(first, last, value);
    } else {
        // from_chars takes no leading space, plus sign or hexadecimal prefix, which strtod would accept.
        if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+') return {first, std::errc::invalid_argument};
        const std::string text(first, std::find_if(first, last, [](char c) { return c == 'x' || c == 'X'; }));
        char* end = nullptr;
        errno = 0;
        const Number parsed = std::is_same_v<Number, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
        const char* stop = first + (end - text.c_str());
        if (stop == first) return {first, std::errc::invalid_argument};
        if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
        value = parsed;
        return {stop, std::errc()};
    }
#endif
}

}  // namespace engine
