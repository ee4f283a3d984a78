#pragma once
// The look of the workers tab as data: sizes, colours and the jobs its
// screens may list, from assets/scenes/workers.json (read once). A missing or
// faulty file leaves the built-in values, which are the file's own.

#include <vector>

#include "engine/Core/Math.h"
#include "game/Core/Job.h"
#include "game/UI/Village/CardStripTuning.h"

namespace game {

struct WorkersPanelTuning {
    CardStripTuning strip;
    float navWidth = 270.0f;
    float backHeight = 88.0f;
    float navGap = 10.0f;
    float cardPadding = 14.0f;
    float titleHeight = 52.0f;
    float gap = 8.0f;
    float jobWidth = 250.0f;
    float workerWidth = 330.0f;
    float changeJobWidth = 300.0f;
    float slotWidth = 230.0f;
    float itemWidth = 240.0f;
    float unequipWidth = 220.0f;
    float choiceWidth = 300.0f;
    float slotIcon = 50.0f;
    float largeIcon = 96.0f;
    float titleSize = 32.0f;
    float headingSize = 38.0f;
    float lineSize = 27.0f;
    float numberSize = 46.0f;
    float lineSpacing = 1.05f;
    engine::Color plate = engine::Color::FromBytes(0xF3, 0xE6, 0xCA);
    engine::Color ink = engine::Color::FromBytes(0x3A, 0x26, 0x18);
    engine::Color inkMuted = engine::Color::FromBytes(0x6B, 0x54, 0x40);
    engine::Color slotBack = engine::Color::FromBytes(0x22, 0x15, 0x0D, 0x59);  // sockets on a plate
    engine::Color rowSocket = engine::Color::FromBytes(0xF3, 0xE6, 0xCA, 0xB8);  // sockets on a card's face
    std::vector<Job> overviewJobs;
    std::vector<Job> choiceJobs;

    static const WorkersPanelTuning& Get();
};

}  // namespace game
