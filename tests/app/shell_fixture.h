#pragma once
// What the shell's tests share: a launched app on its home screen and a few steps
// that many cases take on the way (signing in, counting sounds).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "harness/app_harness.h"

namespace shell_tests {

struct Home : ::testing::Test {
    testing_support::AppHarness h;
    void SetUp() override { h.launch(); }

    void sign_in(std::string_view student = "Sara", std::string_view teacher = "Omar") {
        h.sign_in(student, teacher);
    }

    int plays_of(std::string_view asset) const {
        int n = 0;
        for (const auto& e : h.rt.mixer.log())
            if (e.asset == asset) ++n;
        return n;
    }
    int clicks() const { return plays_of("S1"); }

    std::string text_field(std::string_view name) {
        auto v = h.field(name);
        if (!v) return "<unknown>";
        if (auto* s = std::get_if<std::string>(&*v)) return *s;
        if (std::holds_alternative<std::monostate>(*v)) return "<no value>";
        return "<number>";
    }
};

} // namespace shell_tests
