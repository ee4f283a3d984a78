/*
 * Shows the titan through two part lists, one lit and one glowing, whose pictures follow the
 * upgrade levels in the save slot. Attach ties them together: both lists take the view as their
 * source, and the view keeps pointers to both so that FillParts can fill them. The levels are
 * remembered twice, raw in LateUpdate to notice an upgrade, and clamped to tiers in FillParts so
 * that the art names are rebuilt only when the look changes.
 */
#include "game/Effects/TitanView.h"

#include <algorithm>

#include "engine/Audio/AudioSystem.h"
#include "engine/Scene/GameObject.h"
#include "game/Effects/ArtManifest.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

TitanView& TitanView::Attach(engine::GameObject& titan, int sortingOrder) {
    auto& lit = titan.AddComponent<PartListRenderer>();
    auto& glow = titan.AddComponent<PartListRenderer>();
    glow.unlit = true;
    glow.role = PartListRenderer::Role::Glow;
    auto& view = titan.AddComponent<TitanView>();
    for (PartListRenderer* list : {&lit, &glow}) {
        list->sortingLayerName = "Default";
        list->sortingOrder = sortingOrder;
        list->source = &view;
    }
    view.lit = &lit;
    view.glow = &glow;
    return view;
}

// Taking over the levels already reached keeps the first LateUpdate from sounding an upgrade for
// old progress.
void TitanView::Start() {
    if (const SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) {
        mSwordLevel = slot->titanSwordUpgradeLevel;
        mArmorLevel = slot->titanArmorUpgradeLevel;
    }
}

void TitanView::LateUpdate() {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) return;
    // Only a rise sounds; a fall is taken over silently. The raw levels are compared, so going
    // from 3 to 4 still plays although the tier stays at 3.
    const bool raised = slot->titanSwordUpgradeLevel > mSwordLevel || slot->titanArmorUpgradeLevel > mArmorLevel;
    mSwordLevel = slot->titanSwordUpgradeLevel;
    mArmorLevel = slot->titanArmorUpgradeLevel;
    if (raised && !upgradeSound.empty()) engine::AudioSystem::Get().PlayOneShot(upgradeSound, transform().position());
}

// Levels of 3 and 5 both give tier 3, and a negative level gives 0, so the art name stays within
// the four tiers.
int TitanView::Tier(int level) { return std::clamp(level, 0, kTiers - 1); }

std::string TitanView::SwordArt(int level) {
    return "world/Titan_dormant_sword_" + std::to_string(Tier(level)) + ".svg";
}

std::string TitanView::ArmorArt(int level) { return "world/Titan_dormant_" + std::to_string(Tier(level)) + ".svg"; }

void TitanView::FillParts(float /*elapsed*/) {
    if (lit == nullptr || glow == nullptr) return;
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    const int sword = Tier(slot != nullptr ? slot->titanSwordUpgradeLevel : 0);
    const int armor = Tier(slot != nullptr ? slot->titanArmorUpgradeLevel : 0);
    // The stored tiers start at -1, which Tier cannot return, so the first call always sets the
    // names.
    if (sword != mSwordTier || armor != mArmorTier) {
        mSwordTier = sword;
        mArmorTier = armor;
        mSword = SwordArt(sword);
        mArmor = ArmorArt(armor);
        mSwordGlow = ArtManifest::Get().Info(mSword).emissive;
    }
    const engine::Vector3 at = transform().position();
    // Both lists are rebuilt from nothing, so repeated calls do not pile up parts.
    lit->parts.clear();
    glow->parts.clear();
    // The sword leans behind the kneeling body.
    lit->parts.push_back({.art = mSword, .at = {at.x, at.y}});
    lit->parts.push_back({.art = mArmor, .at = {at.x, at.y}});
    if (!mSwordGlow.empty()) glow->parts.push_back({.art = mSwordGlow, .at = {at.x, at.y}});
}

}  // namespace game
