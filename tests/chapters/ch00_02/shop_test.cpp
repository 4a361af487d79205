/*
 * Loads the town at the checkpoint where DD has the bulb, and checks what the heroes hold, where
 * DD goes and what is stored on leaving. Tests about triggers lay a volume over the whole room, so
 * that the heroes are inside it without having to walk there. The exits run as a parameterised
 * test, once for each pairing of way out and earlier progress.
 */
#include "chapters/ch00_02/slide/slide_listeners.h"
#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/stage.h"
#include "heroes/follow_object.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/storage/prefs.h"

namespace {

constexpr float kDownstairs = 93;

/// The town, resumed just inside the shop: Kyo under control, and DD following with the bulb.
class Shop : public Stage {
protected:
    // The checkpoint has to be stored before the scene loads, since the load resumes from it. The
    // heroes are fetched last because they come with the scene.
    Shop() {
        Use<Prefs>().SetInt(PrefKey::kSavePoint, Town::Checkpoints::kHasBulb);
        world.Load("Scene_02");
        world.RunSeconds(0.5f);
        kyo = KyoCharacter::Get();
        dd = DDCharacter::Get();
    }

    /// Lays a volume with that component over the whole room, for the heroes to find themselves in.
    Object& FillRoomWith(const std::string& component) {
        // A width of 26 about 308 reaches from 295 to 321. Volumes stay until the test ends, so
        // each gets its own name, and three frames pass for the heroes to be noticed inside.
        const std::string name = fmt::format("Volume{}", ++m_VolumeCount);
        world.Build(fmt::format("- {{use: area, name: {}, at: [308, 93], width: 26, {}}}", name, component));
        world.Run(3);
        return *Find(name);
    }

    bool IsDDAt(Vec3 place) const { return glm::distance(dd->Position(), place) < 0.01f; }

private:
    int m_VolumeCount = 0;
};

/// Which way out of the chapter, and the chapter list's reach before it.
class ShopExits : public Shop, public testing::WithParamInterface<std::tuple<bool, int>> {};

}  // namespace

TEST_F(Shop, TheAerialIsNotTakenForWhatKyoCarriedBefore) {
    // A leftover id from an earlier item is planted first. Were it not cleared, Kyo would seem to
    // carry that item and not the wire.
    KYO_Character02::Get()->pickUpItemTriggerID = Town::Zone::kEye;
    Tell("{use: act, animation: KYO_getwire}");
    EXPECT_EQ(kyo->CarriedTriggerID(), Town::Zone::kWire);
    EXPECT_EQ(KYO_Character02::Get()->pickUpItemTriggerID, 0);
}

TEST_F(Shop, DDPutsHisBulbAwayOnlyWhereThereIsDaylight) {
    DD_Character02& bearer = *DD_Character02::Get();
    FillRoomWith("DD_ControlBulb: false");
    EXPECT_TRUE(bearer.Bulb()->IsActive());

    // The first volume asked for the same thing in vain, so the open window alone makes the
    // difference. A new volume is laid each time because the heroes are already inside the old
    // one.
    bearer.openWindow = true;
    FillRoomWith("DD_ControlBulb: false");
    EXPECT_FALSE(bearer.Bulb()->IsActive());
    EXPECT_TRUE(bearer.IsShowing("DD_stay"));

    FillRoomWith("DD_ControlBulb: true");
    EXPECT_TRUE(bearer.Bulb()->IsActive());
    EXPECT_TRUE(bearer.IsShowing("DD_stay_withlight"));
}

TEST_F(Shop, DDGoesToWaitUnlessThePlayerSteersHim) {
    const Vec3 start = dd->Position();
    Story().curCharacter = dd;
    FillRoomWith("DD_DontFollowTrigger: {stopPos: [305, 93, 0]}");
    world.RunSeconds(1);
    EXPECT_TRUE(IsDDAt(start));

    // The volume from above is still in place. It had no effect on DD as the current hero, and
    // sends him off once Kyo is.
    Story().curCharacter = kyo;
    Walk(-1, 4);
    EXPECT_TRUE(IsDDAt({305, kDownstairs, 0}));
    EXPECT_TRUE(dd->ani->flipX);
    EXPECT_TRUE(dd->IsShowing("DD_stay_withlight"));
}

TEST_F(Shop, DDFollowsAgainWithoutStumbling) {
    dd->follow->SetTarget(nullptr);
    kyo->Owner().SetX(310);
    FillRoomWith("DD_FollowTrigger: {}");
    world.RunSeconds(6);
    // Coming within the stop distance shows that he kept going; a DD who halted on the way would
    // be left further behind.
    EXPECT_LE(310 - dd->Position().x, dd->follow->stopDistanceMax);
}

TEST_F(Shop, AResumedDDHoldsHisBulbAndTheShopIsOpenToHim) {
    const DD_Character02& bearer = *DD_Character02::Get();
    ASSERT_TRUE(bearer.Bulb());
    EXPECT_TRUE(bearer.Bulb()->IsActive());
    EXPECT_TRUE(bearer.holdBulb);
    const BoneFollower& grip = *bearer.Bulb()->Get<BoneFollower>();
    EXPECT_EQ(grip.boneName, "DD_hand6");
    EXPECT_TRUE(grip.followBoneRotation && grip.flipX && !grip.followFlip && !grip.followZPosition);
    EXPECT_FALSE(Find("Scene_02/Obstacles/Shop/ShopObstacle")->IsActive());
    EXPECT_EQ(Prefs().GetInt(PrefKey::kSavePoint), Town::Checkpoints::kHasBulb);
}

TEST_P(ShopExits, StoreTheNextChapterAndNeverLockOne) {
    // A reached of 0 stands for nothing stored. Leaving raises the progress to 2 at least, so 0
    // becomes 2 and 5 stays 5, whichever way is taken.
    const auto [bySlide, reached] = GetParam();
    if (reached) Use<Prefs>().SetInt(PrefKey::kCompleteScene, reached);
    if (bySlide) {
        DD_AnimationStateLisener02_01::ChangeScene();
    } else {
        world.Build("- {name: Exit, BehaviourTree: [{Scene02Condition: JumpToScene_03}]}");
    }
    world.Run();

    // Straight there, or by way of the relay scene.
    EXPECT_EQ(Use<Scenes>().LastRequested(), "Scene_03");
    const Prefs saved;
    EXPECT_EQ(saved.GetInt(PrefKey::kSceneID), 3);
    EXPECT_EQ(saved.GetInt(PrefKey::kSavePoint), 0);
    EXPECT_EQ(saved.GetInt(PrefKey::kCompleteScene), std::max(reached, 2));
}
INSTANTIATE_TEST_SUITE_P(Shop, ShopExits, testing::Combine(testing::Bool(), testing::Values(0, 5)));
