/*
 * Checks CommandLine::Parse from both sides: accepted arguments must fill the right fields, and
 * bad ones must give no result and an error that names the fault. Both tests go through a local
 * Parse helper, which makes the error text optional.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

std::optional<CommandLine> Parse(std::vector<std::string> arguments, std::string* error = nullptr) {
    std::string message;
    auto line = CommandLine::Parse(arguments, message);
    if (error) *error = message;
    return line;
}

TEST(CommandLineTest, ReadsEveryFlagInBothForms) {
    auto line = Parse({"--headless", "--console", "--seed", "42", "--data-dir=/tmp/x", "--dt", "0.5"});
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->headless);
    EXPECT_TRUE(line->console);
    EXPECT_EQ(line->seed, 42u);
    EXPECT_EQ(line->dataDir, "/tmp/x");
    EXPECT_FLOAT_EQ(line->frameTime, 0.5f);

    auto defaults = Parse({});
    ASSERT_TRUE(defaults);
    // An unset seed stays distinct from a seed of 0.
    EXPECT_FALSE(defaults->seed.has_value());
    EXPECT_FLOAT_EQ(defaults->frameTime, 1.0f / 60.0f);
}

TEST(CommandLineTest, RejectsMalformedArgumentsNamingTheFault) {
    struct Case {
        std::vector<std::string> arguments;
        std::string mentions;
    };
    // The --dt rows lie on both sides of the accepted range of 0.0001 to 1, and nan tests a value
    // that fails ordinary comparisons. The last row shows that --headless alone is refused, with a
    // message that points to --console.
    const Case cases[] = {
        {{"--fly"}, "--fly"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "-3"},
        {{"--seed", "12abc"}, "12abc"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "2"}, "--dt"},
        {{"--dt", "nan"}, "--dt"},
        {{"--dt", "1e-30"}, "from 0.0001 to 1"},
        {{"--dt", "0.00001"}, "from 0.0001 to 1"},
        {{"--dt", "1e300"}, "--dt"},
        {{"--data-dir="}, "--data-dir"},
        {{"--headless=yes", "--console"}, "takes no value"},
        {{"--headless"}, "--console"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.arguments, &error)) << c.arguments[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << "error was: " << error;
    }
}

}  // namespace
}  // namespace app
