/*
 * Builds one line from the day and the player's health and rewrites it only when a figure changes.
 * LateUpdate gathers the figures, compares them with those last shown, and passes new ones through
 * Line, which fills the localized texts. A missing save slot or player shows as zeros.
 */
#include "game/UI/Village/ShowDayAndHealth.h"

#include "engine/Scene/Scene.h"
#include "engine/UI/UIText.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/UI/Village/ComposedText.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

namespace {

// A table text with its "..." placeholder filled in.
std::string Filled(InterfaceElements key, const std::string& value) {
    std::string text = ComposedText::Interface(key);
    const std::size_t at = text.find("...");
    // The 3 is the length of the "..." being replaced: "Day ..." with 3 becomes "Day 3". A text
    // without the placeholder is returned unchanged.
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

std::string ShowDayAndHealth::Line(int day, int health, int maxHealth) {
    return Filled(InterfaceElements::DAY, std::to_string(day)) + "  \u00B7  " +
           Filled(InterfaceElements::HealthOf, std::to_string(health) + "/" + std::to_string(maxHealth));
}

void ShowDayAndHealth::LateUpdate() {
    if (line == nullptr) return;
    // The search is repeated each frame until a player is found, then the pointer is kept.
    if (mPlayer == nullptr) {
        const auto players = scene().FindObjectsOfType<PlayerStateManager>(true);
        if (!players.empty()) mPlayer = players.front();
    }
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    const int day = slot ? slot->gameDays : 0;
    const int health = mPlayer ? mPlayer->GetHealth() : 0;
    const int maxHealth = mPlayer ? mPlayer->GetMaxHealth() : 0;
    // The stored figures start at -1, so even a first reading of all zeros is written.
    if (day == mDay && health == mHealth && maxHealth == mMaxHealth) return;
    mDay = day;
    mHealth = health;
    mMaxHealth = maxHealth;
    ComposedText::Show(*line, Line(day, health, maxHealth));
}

}  // namespace game
