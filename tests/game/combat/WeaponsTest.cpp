/*
 * Drives guns, blades and the weapon controller through simulated time, and checks ammunition,
 * delays, ownership and who gets hurt. Most tests draw a shipped weapon into the owner's hand;
 * from then on its damage event adds the victims to a list in the fixture, which the test compares
 * after the attack. The waits are chosen around the weapons' own delays, so changed values in a
 * weapon template can break a test here.
 */
#include "engine/effects/LineRenderer.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "tests/support/CombatTest.h"

using namespace Engine;
using namespace Game::Weapons;
using testing::ElementsAre;

namespace Game::WeaponTests {

class WeaponsTest : public CombatTest {
protected:
    /// Draws a shipped weapon, and notes whom it hits.
    template <class Kind>
    Kind& Draw(const std::string& name) {
        Kind& weapon = Take<Kind>("templates/weapons/" + name);
        HandOver(weapon, owner);
        // The handler stays connected when the weapon changes hands, so whoever a later wielder
        // strikes with it lands in the same list.
        weapon.InflictDamageEvent.Connect([this](Ref<Weapon>, Ref<HitEntity>, Ref<HitEntity> victim, Vector3, Vector3,
                                                 float) { victims.push_back(victim); });
        RunFrames(1);
        return weapon;
    }

    static void HandOver(Weapon& weapon, HitEntity& wielder) {
        // The parent comes first because Init looks for the wielder above the weapon in the
        // hierarchy; called earlier, it would not find the new one.
        weapon.GetTransform().SetParent(wielder.GetTransform(), Keep::LocalPose);
        weapon.Init();
    }

    // To this Police owner a Civilian counts as a friend whom the weapons spare, while dummies
    // made without a faction can be hit.
    HitEntity& owner = Dummy({}, Faction::Police);
    List<Ref<HitEntity>> victims;
};

TEST_F(WeaponsTest, AReloadTakesWhatFitsAndWhatThereIs) {
    struct Case {
        bool IsFinite;
        int Loaded, Reserve;
        const char* Text;
    };
    auto& gun = Draw<RangedWeapon>("Magnum");
    // The Magnum holds 6. With 2 loaded there is room for 4: a reserve of 3 gives 5 / 0, and a
    // reserve of 30 gives 6 / 26. With nothing in reserve it stays empty. When ammunition is not
    // finite, the gun fills up without a reserve, and the text shows the loaded count alone.
    for (const auto& [isFinite, loaded, reserve, text] :
         {Case{true, 2, 3, "5 / 0"}, Case{true, 2, 30, "6 / 26"}, Case{true, 0, 0, "0 / 0"}, Case{false, 0, 0, "6"}}) {
        gun.IsFiniteAmmo = isFinite;
        gun.SetAmmoInCartridgeCount(loaded);
        gun.AmmoOutOfCartridgeCount = reserve;
        gun.RechargeFinish();
        EXPECT_EQ(gun.AmmoCountText(), text);
    }
}

TEST_F(WeaponsTest, AGunWaitsForItsDelayAndReloadsWhenItIsEmpty) {
    auto& gun = Draw<RangedWeapon>("ShortShotgun");
    // Without scatter the pellets all fly at the target, so one shot adds as many victims as it
    // has pellets.
    gun.ScatterAngle = 0.0f;
    HitEntity& target = Dummy({0, 0, 5});
    gun.Attack(owner, Ref<HitEntity>(target));
    // This call comes within the attack delay and must do nothing: the victims stay at one shot's
    // worth, and one round is left in the gun.
    gun.Attack(owner, Ref<HitEntity>(target));
    EXPECT_EQ(victims.Count(), gun.ShotgunBulletsCount);
    EXPECT_EQ(gun.AmmoInCartridgeCount(), 1);

    world.RunFor(gun.AttackDelay + 0.05);
    // The last round goes backwards, away from the target, so it empties the gun without adding
    // victims. Nobody asks for the reload that follows; the gun starts it by itself.
    gun.Attack(owner, Vector3::Back);
    world.RunFor(gun.AttackDelay + 0.05);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Recharge);
    world.RunFor(gun.RechargeDelay + 0.05);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Shoot);
    EXPECT_EQ(victims.Count(), gun.ShotgunBulletsCount);
}

TEST_F(WeaponsTest, AGunThatIsPutAwayKeepsNoBulletsEvenInTheMiddleOfAReload) {
    auto& gun = Draw<RangedWeapon>("Glock");
    gun.ChangeAmmo(-5);
    const int total = gun.AmmoCount();
    gun.RechargeCall();
    // The reload is cut off halfway. The loaded rounds must move to the reserve exactly once, so
    // that the reserve equals the total noted before.
    gun.DeInit();
    gun.GetObject().SetActive(false);
    EXPECT_EQ(gun.AmmoInCartridgeCount(), 0);
    EXPECT_EQ(gun.AmmoOutOfCartridgeCount, total);
}

TEST_F(WeaponsTest, AWeaponInAHandAwayFromItsBodyKeepsTheWielderThatWasSet) {
    auto& gun = Take<RangedWeapon>("templates/weapons/Glock");
    gun.SetWeaponOwner(owner);
    // Nothing above this gun in the hierarchy can wield it, so Init keeps the owner that was set
    // by hand. Once it is parented to a holder, the next Init replaces that owner.
    gun.Init();
    EXPECT_EQ(gun.WeaponOwner(), Ref<HitEntity>(owner));

    HitEntity& holder = Dummy({0, 0, 5});
    HandOver(gun, holder);
    EXPECT_EQ(gun.WeaponOwner(), Ref<HitEntity>(holder));
}

TEST_F(WeaponsTest, AFriendInTheLineOfFireHoldsTheShotAndAWallStopsIt) {
    auto& gun = Draw<RangedWeapon>("Glock");
    HitEntity& inTheWay = Dummy({0, 0, 5}, Faction::Civilian);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::ShootInFriendly);

    // As a Gang member he no longer holds the shot back, which leaves the wall as the one thing
    // that protects him. The shot ends on the wall at z 2.9, well before his place at 5.
    inTheWay.Faction = Faction::Gang;
    Wall(3.0f);
    gun.Attack(owner, Ref<HitEntity>(inTheWay));
    EXPECT_NEAR(gun.LastHitPosition.z, 2.9f, 0.01f);
    EXPECT_THAT(victims, testing::IsEmpty());
}

TEST_F(WeaponsTest, AMinigunSpinsUpBeforeItFiresAndRunsDownAgain) {
    auto& gun = Draw<RangedWeapon>("Minigun");
    // Asking for the state in each frame is what spins the gun up, as nothing else in the loop
    // touches it. During the three seconds in which nobody asks it runs down, so the second round
    // needs the same 0.72 seconds as the first.
    for (int round = 0; round < 2; ++round) {
        const float start = Time::Now();
        // The time limit lets a gun that never gets ready fail the check below instead of hanging
        // the test.
        while (gun.GetRangedAttackState() != RangedAttackState::Shoot && Time::Now() < start + 3.0f) {
            RunFrames(1);
        }
        EXPECT_NEAR(Time::Now() - start, 0.72f, 0.08f);
        world.RunFor(3.0);
    }
}

TEST_F(WeaponsTest, ABeamWithoutSegmentsIsStraightAndGoesAfterItsTime) {
    auto& gun = Draw<RangedWeapon>("Lasergun");
    Wall(30.0f);
    gun.Attack(owner, Vector3::Forward);
    const Ref<LineRenderer> beam = FindInScene<LineRenderer>();
    // A beam without segments has two points, the muzzle and the place that was hit. When its time
    // is up the points are cleared, but the renderer is still there to be read.
    EXPECT_THAT(beam->Points, ElementsAre(gun.Muzzle->Position(), gun.LastHitPosition));
    world.RunFor(0.6);
    EXPECT_THAT(beam->Points, testing::IsEmpty());
}

TEST_F(WeaponsTest, ABlowHitsEachStrangerOnceWhileItsWindowIsOpen) {
    auto& bat = Draw<MeleeWeapon>("Bat");
    HitEntity& stranger = Dummy({0, 1.3f, 0});
    Dummy({0.9f, 0.6f, 0}, Faction::Civilian);
    bat.UpdateDelay(2.0f);

    bat.MeleeAttack(0);
    EXPECT_EQ(bat.GetMeleeAttackState(), static_cast<int>(MeleeAttackState::Idle));
    world.RunFor(0.06);
    // The blow has begun, but 0.06 seconds in its window is not open yet, so the stranger within
    // reach is unhurt.
    EXPECT_THAT(victims, testing::IsEmpty());
    world.RunFor(0.12);
    // He leaves the bat's reach and comes back during the same blow, which must not count as a
    // second hit.
    stranger.GetTransform().Move({0, 5, 0});
    RunSteps(2);
    stranger.GetTransform().Move({0, -5, 0});
    world.RunFor(0.25);
    EXPECT_THAT(victims, ElementsAre(&stranger));

    EXPECT_GE(bat.GetMeleeAttackState(), 0);
    bat.MeleeAttack(0);
    world.RunFor(0.5);
    // A new blow forgets whom the last one hit, so the stranger is struck again. The civilian
    // beside him is missing from the list after both.
    EXPECT_THAT(victims, ElementsAre(&stranger, &stranger));
}

TEST_F(WeaponsTest, APooledBladeStrikesForWhoeverHoldsItNow) {
    auto& knife = Draw<MeleeWeapon>("Knife");
    HitEntity& thief = Dummy({0, -1.1f, 0});
    HandOver(knife, thief);
    // The thief stands at y -1.1, so the knife is now at y -0.6, close enough to reach the owner
    // at the origin. A blade that still struck for its first wielder would spare him.
    knife.GetTransform().SetLocalPosition({0, 0.5f, 0});
    knife.UpdateDelay(0.0f);
    knife.MeleeAttack(0);
    world.RunFor(1.0);
    EXPECT_THAT(victims, ElementsAre(&owner));
}

TEST_F(WeaponsTest, ABlowThatIsCutShortLeavesNoTriggerOpen) {
    auto& bat = Draw<MeleeWeapon>("Bat");
    bat.MeleeAttack(0);
    world.RunFor(0.3);
    owner.GetObject().SetActive(false);
    owner.GetObject().SetActive(true);
    // This is the spot where a bat hits a stranger in the test above, so a trigger left open by
    // the interrupted blow would report this dummy.
    Dummy({0, 1.3f, 0});
    world.RunFor(0.3);
    EXPECT_THAT(victims, testing::IsEmpty());
}

TEST_F(WeaponsTest, TheControllerShrugsOffWrongSlotsEmptySlotsAndALockedSet) {
    auto& controller = owner.GetObject().Add<WeaponController>();
    const Ref<Weapon> fists = Draw<MeleeWeapon>("Fists");
    controller.WeaponSet.Slots = {
        {WeaponSlotTypes::None, fists, fists}, {WeaponSlotTypes::Universal}, {WeaponSlotTypes::Main}};
    controller.Initialization();
    // The universal slot at 1 accepts a main weapon too and comes before the Main slot at 2, so it
    // is the one found.
    EXPECT_EQ(controller.WeaponSet.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), 1);

    // With three slots, -1 and 3 are the nearest indices outside on either side.
    for (const int outside : {-1, 3}) {
        EXPECT_EQ(controller.EquipWeapon(nullptr, outside), -1);
        controller.UnEquipWeapon(outside);
        controller.ChooseSlot(outside);
    }
    controller.LockWeponSet();
    controller.ChooseSlot(1);
    EXPECT_EQ(controller.CurrentWeapon(), fists);

    controller.UnlockWeponSet();
    controller.Attack();
    // Slot 1 is empty, so choosing it leaves the hand without a weapon. The lock then keeps
    // ActivateFists from filling it, and InvokedAttack has to cope with no weapon at all.
    controller.ChooseSlot(1);
    controller.LockWeponSet();
    controller.ActivateFists();
    controller.InvokedAttack();
    EXPECT_FALSE(controller.CurrentWeapon());
}

TEST_F(WeaponsTest, ChoosingFromTheListWrapsRoundAndSkipsEmptyGuns) {
    auto& controller = owner.GetObject().Add<WeaponController>();
    auto& emptyGun = Draw<RangedWeapon>("Glock");
    emptyGun.SetAmmoInCartridgeCount(0);
    emptyGun.AmmoOutOfCartridgeCount = 0;
    controller.Weapons = {emptyGun, Draw<RangedWeapon>("Uzi"), Draw<MeleeWeapon>("Bat")};

    // Stepping backwards from the front of the list wraps round to the bat at index 2. The search
    // by type then passes over the empty gun at 0, although it is ranged, and takes the one at 1.
    controller.SwitchWeapon(false);
    EXPECT_EQ(controller.CurrentWeapon(), controller.Weapons[2]);
    EXPECT_TRUE(controller.ActivateWeaponByType(WeaponArchetype::Ranged));
    EXPECT_EQ(controller.CurrentWeapon(), controller.Weapons[1]);
}

}  // namespace Game::WeaponTests
