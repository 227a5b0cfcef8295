#include "engine/platform/links.h"

#include <gtest/gtest.h>

TEST(Links, OnlyWebAddressesReachTheBrowser) {
    int opened = 0;
    engine::links::set_browser([&](const std::string&) { return ++opened > 0; });
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://a b", "http://a\nb"})
        EXPECT_FALSE(engine::links::open(address)) << address;
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(engine::links::open("https://example.org/?a=1&b=2"));
    engine::links::set_browser({});
}
