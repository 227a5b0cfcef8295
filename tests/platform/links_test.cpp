/*
 * Puts a function in the browser's place and checks which addresses and pages get through to it.
 * Refused ones must return false without calling it. The function is shared by the whole program,
 * so each test takes its own out again at the end.
 */
#include "engine/platform/links.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Links, OnlyWebAddressesReachTheBrowser) {
    int opened = 0;
    // It counts the call and reports success each time, so a false from open() can't come from the
    // browser.
    engine::links::set_browser([&](const std::string&) { return ++opened > 0; });
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://a b", "http://a\nb"})
        EXPECT_FALSE(engine::links::open(address)) << address;
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(engine::links::open("https://example.org/?a=1&b=2"));
    // The function refers to a local variable and must not outlive the test.
    engine::links::set_browser({});
}

TEST(Links, APageThatShipsWithTheGameOpensByItsFileAddress) {
    std::vector<std::string> opened;
    engine::links::set_browser([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    // The build puts the README beside the programs; nothing else, and nothing outside their folder, is opened.
    for (const char* name : {"", "no_such_page.md", "../README.md", "/etc/passwd", "content/../../README.md"})
        EXPECT_FALSE(engine::links::open_page(name)) << name;
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(engine::links::open_page("README.md"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("file:///")) << opened[0];
    EXPECT_TRUE(opened[0].ends_with("/README.md")) << opened[0];
    // This holds even if the path of the programs' folder has a space in it.
    EXPECT_EQ(opened[0].find(' '), std::string::npos) << opened[0];
    engine::links::set_browser({});
}
