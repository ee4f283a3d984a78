#pragma once
// The dormant titan kneeling beside the temple, showing how far the village
// has armed it: its sword and its armour each take the look of their
// upgrade level in the save slot (0 as found, mossy and chipped; 1 iron;
// 2 steel; 3 and above sun-forged, the sword glowing at night). A level the
// loader mended shows as mended; the view reads the slot and changes
// nothing. A level gained while the village is shown plays upgradeSound
// at the titan.

#include <string>

#include "engine/Scene/Component.h"
#include "game/Effects/PartListRenderer.h"

namespace game {

class TitanView : public engine::Component, public PartSource {
public:
    static constexpr int kTiers = 4;

    static TitanView& Attach(engine::GameObject& titan, int sortingOrder);

    // The look a level takes: 0 to kTiers - 1.
    static int Tier(int level);
    static std::string SwordArt(int level);
    static std::string ArmorArt(int level);

    PartListRenderer* lit = nullptr;
    PartListRenderer* glow = nullptr;
    std::string upgradeSound;  // scene value; may be empty

    void Start() override;
    void LateUpdate() override;

    int shownSwordTier() const { return mSwordTier; }
    int shownArmorTier() const { return mArmorTier; }

protected:
    void FillParts(float elapsed) override;

private:
    std::string mSword;
    std::string mArmor;
    std::string mSwordGlow;
    int mSwordTier = -1;
    int mArmorTier = -1;
    int mSwordLevel = 0;  // the levels last seen, to hear of an upgrade
    int mArmorLevel = 0;
};

}  // namespace game
