#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ks::fuzz {

// A broken invariant is a finding: say which one and abort, so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* condition, std::string_view context, const char* file,
                              int line) {
    constexpr std::size_t kShown = 200;
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n  context: \"%.*s\"%s\n", file, line,
                 condition, static_cast<int>(std::min(context.size(), kShown)), context.data(),
                 context.size() > kShown ? "..." : "");
    std::abort();
}

}  // namespace ks::fuzz

#define FUZZ_CHECK(condition, context)                                                 \
    do {                                                                               \
        if (!(condition)) ::ks::fuzz::fail(#condition, (context), __FILE__, __LINE__); \
    } while (false)
