/*
 * Builds the one set of sizes, colours and job lists that the workers tab uses, and hands the same
 * object to every caller of Get. Load starts from the initial values in the struct, reads the
 * document root into the strip and then one nested object for each group of values. ReadJobs comes
 * last and works on the raw document, because the lists are arrays of names.
 */
#include "game/UI/Village/WorkersPanelTuning.h"

#include <optional>
#include <string>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

// A list of job names; unknown names are reported and left out.
std::vector<Job> ReadJobs(const nlohmann::json& file, const char* key) {
    // The order and any repeats in the file are kept. An empty array is a valid list and gives no
    // jobs, whereas an absent key or a value that is not an array gives all of them.
    std::vector<Job> jobs;
    const auto found = file.find(key);
    if (found == file.end() || !found->is_array()) {
        engine::Log::Warning("workers.", key, " is not a list of jobs; every job is listed");
        for (Job job : AllMembers<Job>()) jobs.push_back(job);
        return jobs;
    }
    for (const nlohmann::json& name : *found) {
        // The type test has to come first, since get<std::string> throws on a number or an object.
        // An entry such as 5 becomes nullopt and is reported below, and the loop goes on.
        const std::optional<Job> job = name.is_string() ? EnumFromName<Job>(name.get<std::string>()) : std::nullopt;
        if (job) {
            jobs.push_back(*job);
        } else {
            engine::Log::Warning("workers.", key, ": ", name.dump(), " is not a job");
        }
    }
    return jobs;
}

WorkersPanelTuning Load() {
    WorkersPanelTuning tuning;
    const std::optional<nlohmann::json> file = engine::Assets::LoadJson("scenes/workers.json");
    if (!file || !file->is_object()) {
        engine::Log::Warning("scenes/workers.json is missing; the workers tab takes its built-in sizes");
        // The sizes have initial values in the struct but the two job lists start empty, so this
        // early return must fill them or both screens would have nothing to list.
        for (Job job : AllMembers<Job>()) tuning.overviewJobs.push_back(job);
        tuning.choiceJobs = tuning.overviewJobs;
        return tuning;
    }
    JsonReader reader(*file, "workers", JsonReader::Rules::Content);
    tuning.strip.Read(reader);
    reader.Object("nav", [&](JsonReader& nav) {
        nav.Float("width", tuning.navWidth);
        nav.Float("backHeight", tuning.backHeight);
        nav.Float("gap", tuning.navGap);
    });
    reader.Object("card", [&](JsonReader& card) {
        card.Float("padding", tuning.cardPadding);
        card.Float("titleHeight", tuning.titleHeight);
        card.Float("gap", tuning.gap);
    });
    reader.Object("widths", [&](JsonReader& widths) {
        widths.Float("job", tuning.jobWidth);
        widths.Float("worker", tuning.workerWidth);
        widths.Float("changeJob", tuning.changeJobWidth);
        widths.Float("slot", tuning.slotWidth);
        widths.Float("item", tuning.itemWidth);
        widths.Float("unequip", tuning.unequipWidth);
        widths.Float("choice", tuning.choiceWidth);
    });
    reader.Object("icons", [&](JsonReader& icons) {
        icons.Float("slot", tuning.slotIcon);
        icons.Float("large", tuning.largeIcon);
    });
    reader.Object("text", [&](JsonReader& text) {
        text.Float("title", tuning.titleSize);
        text.Float("heading", tuning.headingSize);
        text.Float("line", tuning.lineSize);
        text.Float("number", tuning.numberSize);
        text.Float("lineSpacing", tuning.lineSpacing);
    });
    reader.Object("colors", [&](JsonReader& colors) {
        CardStripTuning::ReadColor(colors, "plate", tuning.plate);
        CardStripTuning::ReadColor(colors, "ink", tuning.ink);
        CardStripTuning::ReadColor(colors, "inkMuted", tuning.inkMuted);
        CardStripTuning::ReadColor(colors, "slotBack", tuning.slotBack);
        CardStripTuning::ReadColor(colors, "rowSocket", tuning.rowSocket);
    });
    tuning.overviewJobs = ReadJobs(*file, "overviewJobs");
    tuning.choiceJobs = ReadJobs(*file, "choiceJobs");
    return tuning;
}

}  // namespace

const WorkersPanelTuning& WorkersPanelTuning::Get() {
    // Load runs on the first call only, so an edit to the file shows after a restart. The
    // reference stays valid until the program exits.
    static const WorkersPanelTuning tuning = Load();
    return tuning;
}

}  // namespace game
