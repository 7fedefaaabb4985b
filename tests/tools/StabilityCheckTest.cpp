/*
 * Plays map 1 and leaves its first checkpoint alone for the span a StabilityCheck covers, then
 * reads the verdict. Untouched, the structure must give no verdict at all. A knocked piece or a
 * hurt enemy must be named in the text. Each test constructs the check before it disturbs
 * anything, so the change falls inside the watched span.
 */
#include <gtest/gtest.h>

#include "InLevelFixture.h"
#include "StabilityCheck.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/MapController.h"
#include "world/PhysicImpulse.h"

namespace {

class StabilityCheckTest : public InLevelFixture {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests use checkpoint without
    // testing it again.
    void SetUp() override {
        InLevelFixture::SetUp();
        ASSERT_TRUE(Play(1));
        checkpoint = map()->checkpoints.at(0).Get();
        ASSERT_NE(checkpoint, nullptr);
    }
    // A structure piece that is not an enemy or a friend.
    PhysicImpulse& PlainPiece() {
        for (PhysicImpulse* p : checkpoint->GetComponentsInChildren<PhysicImpulse>(true))
            if (!p->gameObject().GetComponent<Enemy>() && !p->gameObject().GetComponent<Friend>()) return *p;
        // ASSERT macros need a void function, so this records a plain failure and still returns
        // some piece.
        ADD_FAILURE() << "map 1 has no plain piece";
        return *checkpoint->GetComponentsInChildren<PhysicImpulse>(true).at(0);
    }
    // Frames takes a count, at 60 to the second; the cast drops any part of a frame.
    void LeaveAlone() { Frames(static_cast<int>(StabilityCheck::kSeconds * 60)); }

    GameObject* checkpoint = nullptr;
};

TEST_F(StabilityCheckTest, ShippedMapLeftAloneStandsStill) {
    const StabilityCheck check(*checkpoint);
    LeaveAlone();
    EXPECT_EQ(check.Verdict(), std::nullopt);
}

TEST_F(StabilityCheckTest, NamesThePieceThatMovedFurthest) {
    const StabilityCheck check(*checkpoint);
    PhysicImpulse& piece = PlainPiece();
    // A knock sideways: the piece slides a tenth of a unit or so and stops, nothing breaks.
    Rigidbody2D* body = piece.gameObject().GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    body->SetVelocity({2.5f, 0});
    LeaveAlone();
    const std::optional<std::string> verdict = check.Verdict();
    ASSERT_TRUE(verdict.has_value());
    EXPECT_NE(verdict->find("worst piece"), std::string::npos) << *verdict;
    EXPECT_NE(verdict->find(piece.gameObject().name()), std::string::npos) << *verdict;
}

TEST_F(StabilityCheckTest, NamesAnEnemyHurt) {
    const StabilityCheck check(*checkpoint);
    ASSERT_FALSE(map()->enemies.empty());
    Enemy& enemy = *map()->enemies.front();
    // With two stages or more, damage just past the first threshold hurts the enemy without
    // finishing it.
    ASSERT_GE(enemy.StageCount(), 2);
    enemy.ApplyDamage(enemy.thresholds.front() + 1);
    ASSERT_EQ(enemy.stage, 1);
    LeaveAlone();
    const std::optional<std::string> verdict = check.Verdict();
    ASSERT_TRUE(verdict.has_value());
    EXPECT_NE(verdict->find(enemy.gameObject().name() + " hurt"), std::string::npos) << *verdict;
}

}  // namespace
