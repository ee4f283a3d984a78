#include "engine/Animation/Animator.h"

#include <string>
#include <string_view>

#include "engine/EngineTestSupport.h"

namespace {

using AnimatorTest = enginetest::EngineTest;

// Parameters are found by their name whether it is written as a literal or
// built at run time; names that share a prefix or a length stay apart, bools
// and floats of one name are separate, and a name never set reads false or 0.
TEST_F(AnimatorTest, ParametersAreKeptByNameWhicheverWayTheNameIsWritten) {
    auto& animator = scene().CreateObject("Actor").AddComponent<engine::Animator>();
    EXPECT_FALSE(animator.GetBool("Snow"));
    EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);

    animator.SetBool("Snow", true);
    animator.SetBool("Dead", false);
    animator.SetBool("Deaf", true);
    animator.SetBool("SnowFall", false);
    animator.SetFloat("Snow", 2.5f);
    const std::string built = std::string("Sn") + "ow";
    EXPECT_TRUE(animator.GetBool(built));
    EXPECT_FALSE(animator.GetBool("Dead"));
    EXPECT_TRUE(animator.GetBool("Deaf"));
    EXPECT_FALSE(animator.GetBool("SnowFall"));
    EXPECT_FALSE(animator.GetBool("Sno"));
    EXPECT_EQ(animator.GetFloat(std::string_view("Snow")), 2.5f);

    animator.SetBool(built, false);
    animator.SetBool("Dead", true);
    EXPECT_FALSE(animator.GetBool("Snow"));
    EXPECT_TRUE(animator.GetBool(std::string("Dead")));
    EXPECT_TRUE(animator.GetBool("Deaf"));
    EXPECT_EQ(animator.GetFloat("Snow"), 2.5f);
}

}  // namespace
