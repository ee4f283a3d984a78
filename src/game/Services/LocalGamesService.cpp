/*
 * Keeps a single player's sign-in flag, achievement progress and leaderboards in memory and
 * mirrors them in one JSON document. The constructor loads the document; from then on the maps in
 * memory are the authority, and each accepted change goes the same way: alter the maps, rewrite
 * the whole document, then call the caller's callback before returning. Reading achievements back
 * joins the progress map to a catalogue taken from the assets, so titles and pictures are not
 * stored with the progress. Loading clamps or drops values that are out of range, and the
 * reporting methods rely on those bounds and on the boards being sorted. A running instance is
 * created on first use and replaced when the preference store's path changes.
 */
#include "game/Services/LocalGamesService.h"


#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/Storage/SafeFile.h"

namespace game {
namespace {

constexpr const char* kFileName = "games-service.json";
constexpr std::size_t kMaximumFileBytes = 16u * 1024u * 1024u;
// Caps the steps of an achievement and, on loading, the day of a score. It lies far below the
// largest int, so the casts from 64 bits to int after clamping lose nothing.
constexpr std::int64_t kMaximumSteps = 10000000;
constexpr const char* kSessionKey = "session";
constexpr const char* kAchievementsKey = "achievements";
constexpr const char* kLeaderboardsKey = "leaderboards";
constexpr const char* kCatalogue = "services/achievements.json";

struct CatalogueEntry {
    struct Texts {
        std::string title, description;
    };
    std::string id, title, description, picture;
    // The transparent comparison lets LoadAchievements look up a string_view without building a
    // string first.
    std::map<std::string, Texts, std::less<>> texts;  // by language name; English is title/description
};

// The catalogue, read once; a faulty entry is reported and left out.
const std::vector<CatalogueEntry>& Catalogue() {
    // The static is filled by the first call and keeps its entries until the program ends, so the
    // references handed out stay valid and later changes to the asset are not seen. A failed load
    // is remembered too, as an empty list.
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> read;
        const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kCatalogue);
        // The contains test has to come before the indexing: operator[] on a const json value
        // requires the key to be present.
        if (!document || !document->contains("achievements") || !(*document)["achievements"].is_array()) {
            engine::Log::Warning(kCatalogue, ": no list of achievements; the service shows none");
            return read;
        }
        for (const nlohmann::json& entry : (*document)["achievements"]) {
            // A missing field, a field of another type and an entry that is not an object all give
            // an empty string, so the test for id and title below is enough to reject them.
            const auto text = [&entry](const char* key) {
                return entry.is_object() && entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>()
                                                                                         : std::string{};
            };
            CatalogueEntry item{text("id"), text("title"), text("description"), text("picture"), {}};
            if (item.id.empty() || item.title.empty()) {
                engine::Log::Warning(kCatalogue, ": an achievement without id or title is left out");
                continue;
            }
            if (const auto texts = entry.find("texts"); texts != entry.end() && texts->is_object()) {
                for (const auto& pair : texts->items()) {
                    // Plain names: clang 14 lets no lambda capture a structured binding.
                    const std::string& language = pair.key();
                    const nlohmann::json& row = pair.value();
                    const auto field = [&row](const char* key) {
                        return row.is_object() && row.contains(key) && row[key].is_string() ? row[key].get<std::string>()
                                                                                           : std::string{};
                    };
                    CatalogueEntry::Texts localized{field("title"), field("description")};
                    // A row without a title would show an empty line: that language keeps the English.
                    if (localized.title.empty()) {
                        engine::Log::Warning(kCatalogue, ": ", item.id, " has no ", language, " title; it shows the English");
                        continue;
                    }
                    item.texts.emplace(language, std::move(localized));
                }
            }
            read.push_back(std::move(item));
        }
        return read;
    }();
    return entries;
}

// Callers may pass an empty Done, as PlayGamesScript does with {}; calling an empty std::function
// would throw.
void Finish(const LocalGamesService::Done& done, bool success) {
    if (done) done(success);
}

}  // namespace

LocalGamesService::LocalGamesService(const std::filesystem::path& path) : mPath(path) { Read(); }

// Tries .damaged-1, .damaged-2 and so on until a name is free, because a rename can replace an
// existing file and an earlier damaged copy would be lost. With .damaged-1 present the file
// becomes .damaged-2. symlink_status does not follow links, so even a link pointing nowhere counts
// as a name in use.
void LocalGamesService::SetAside(const std::filesystem::path& path, const std::string& owner) {
    std::filesystem::path target;
    std::error_code error;
    for (int n = 1;; ++n) {
        target = path;
        target += ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(std::filesystem::symlink_status(target, error))) break;
    }
    std::filesystem::rename(path, target, error);
    engine::Log::Error(owner, ": '", path.string(), "' is not its document; ",
                       error ? "it could not be moved aside" : "it was moved to '" + target.string() + "'",
                       " and it starts empty");
}

// An empty path stays empty, which keeps a service without a preference file in memory only;
// appending the file name to it would instead give a file in the working directory.
std::filesystem::path LocalGamesService::FileBeside(const std::filesystem::path& preferences) {
    if (preferences.empty()) return {};
    return preferences.parent_path() / kFileName;
}

namespace {
std::unique_ptr<LocalGamesService>& Running() {
    static std::unique_ptr<LocalGamesService> service;
    return service;
}
std::filesystem::path& RunningPath() {
    static std::filesystem::path path;
    return path;
}
}  // namespace

// Compares the wanted path on every call, so a preference store opened elsewhere brings a new
// service with its own file. The reference returned is valid only until Forget runs or a later Get
// finds another path; fetch it anew instead of keeping it.
LocalGamesService& LocalGamesService::Get() {
    const std::filesystem::path wanted = FileBeside(engine::PreferenceStore::Get().path());
    if (!Running() || wanted != RunningPath()) {
        Running() = std::make_unique<LocalGamesService>(wanted);
        RunningPath() = wanted;
    }
    return *Running();
}

void LocalGamesService::Forget() { Running().reset(); }

// Fills the maps from the file and leaves the defaults when there is none. Write builds the
// document from the maps alone, so a field that is added has to be handled in both methods or it
// disappears at the next change.
void LocalGamesService::Read() {
    std::error_code error;
    if (mPath.empty() || !std::filesystem::exists(std::filesystem::symlink_status(mPath, error))) return;
    const engine::FileRead read = engine::ReadRegularFile(mPath, kMaximumFileBytes);
    // With exceptions turned off, malformed text parses to a discarded value. A file that could
    // not be read is given the same value, so the single is_object test below covers unreadable,
    // malformed and wrongly shaped files.
    const nlohmann::json document =
        read.ok() ? nlohmann::json::parse(read.text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!document.is_object()) {
        SetAside(mPath, "games service");
        return;
    }
    if (const auto session = document.find(kSessionKey); session != document.end() && session->is_boolean()) {
        mSignedIn = session->get<bool>();
    }
    if (const auto achievements = document.find(kAchievementsKey);
        achievements != document.end() && achievements->is_object()) {
        for (const auto& [id, entry] : achievements->items()) {
            if (!entry.is_object()) continue;
            // Creates the record even if no field below is usable, so the identifier is still
            // listed by LoadAchievements, locked and with no steps.
            Progress& progress = mProgress[id];
            // Within what the game can reach, so that no later increment overflows.
            if (entry.contains("percent") && entry["percent"].is_number()) {
                const double percent = entry["percent"].get<double>();
                if (std::isfinite(percent)) progress.percent = std::clamp(percent, 0.0, 100.0);
            }
            if (entry.contains("steps") && entry["steps"].is_number_integer()) {
                progress.steps = static_cast<int>(std::clamp<std::int64_t>(entry["steps"].get<std::int64_t>(), 0, kMaximumSteps));
            }
            // Files of before the dates have none; a text longer than a date is not one this service wrote.
            if (entry.contains("earned") && entry["earned"].is_string() && progress.unlocked()) {
                // This has to follow percent and steps, since unlocked() is computed from them; a
                // date on a locked entry is dropped. The limit of 10 characters matches the format
                // written by Today, so the two must change together.
                progress.earned = entry["earned"].get<std::string>();
                if (progress.earned.size() > 10) progress.earned.clear();
            }
        }
    }
    if (const auto boards = document.find(kLeaderboardsKey); boards != document.end() && boards->is_object()) {
        for (const auto& [board, scores] : boards->items()) {
            if (!scores.is_array()) continue;
            std::vector<Score>& kept = mScores[board];
            for (const nlohmann::json& score : scores) {
                // Older files keep bare numbers, newer ones the day and date too.
                if (score.is_number_integer()) {
                    // A bare number has no day, date or slot, so it gets the values that stand for
                    // not known: -1, empty and 0.
                    kept.push_back({score.get<long>(), -1, {}, 0});
                } else if (score.is_object() && score.contains("score") && score["score"].is_number_integer()) {
                    Score entry{score["score"].get<long>(), -1, {}, 0};
                    if (score.contains("day") && score["day"].is_number_integer()) {
                        // A day below -1 becomes -1, so not known has one value only.
                        entry.gameDays = static_cast<int>(std::clamp<std::int64_t>(score["day"].get<std::int64_t>(), -1, kMaximumSteps));
                    }
                    if (score.contains("date") && score["date"].is_string()) {
                        entry.date = score["date"].get<std::string>();
                        if (entry.date.size() > 10) entry.date.clear();  // not a date this service wrote
                    }
                    if (score.contains("slot") && score["slot"].is_number_integer()) {
                        const std::int64_t slot = score["slot"].get<std::int64_t>();
                        // A slot outside 1 to kSlots leaves the 0 set above: a stored 4 is read as
                        // not known, but its score is kept.
                        if (slot >= 1 && slot <= kSlots) entry.slot = static_cast<int>(slot);
                    }
                    kept.push_back(std::move(entry));
                }
            }
            // ReportScore searches the board with upper_bound, which needs it in descending order,
            // and the file may hold any order. The stable sort leaves equal scores as the file
            // lists them, so the earlier one stays ahead.
            std::stable_sort(kept.begin(), kept.end(), [](const Score& a, const Score& b) { return a.value > b.value; });
            if (kept.size() > kScoresKept) kept.resize(kScoresKept);
        }
    }
}

// Rebuilds the whole document from the maps at every change. A failed write is only logged: the
// maps still hold the change, and the next write that succeeds carries it to disk.
void LocalGamesService::Write() {
    if (mPath.empty()) return;
    nlohmann::ordered_json achievements = nlohmann::ordered_json::object();
    for (const auto& [id, progress] : mProgress) {
        achievements[id] = {{"percent", progress.percent}, {"steps", progress.steps}};
        // The key is left out when there is no date, and Read then leaves the date empty.
        if (!progress.earned.empty()) achievements[id]["earned"] = progress.earned;
    }
    nlohmann::ordered_json boards = nlohmann::ordered_json::object();
    for (const auto& [board, scores] : mScores) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Score& score : scores) {
            list.push_back({{"score", score.value}, {"day", score.gameDays}, {"date", score.date}, {"slot", score.slot}});
        }
        boards[board] = std::move(list);
    }
    const nlohmann::ordered_json document = {
        {kSessionKey, mSignedIn}, {kAchievementsKey, achievements}, {kLeaderboardsKey, boards}};
    std::string error;
    if (!engine::CreatePrivateDirectories(mPath.parent_path(), error) || !engine::WriteAtomically(mPath, document.dump(1), error)) {
        engine::Log::Error("games service: the last change is kept in memory only: ", error);
    }
}

// The flag is set and written before the callback, so code run from it already finds
// IsAuthenticated true.
void LocalGamesService::Authenticate(const Done& done) {
    mSignedIn = true;
    Write();
    Finish(done, true);
}

void LocalGamesService::AuthenticateSilently(const Done& done) { Finish(done, mSignedIn); }

void LocalGamesService::MarkEarned(Progress& progress) {
    if (progress.unlocked() && progress.earned.empty()) progress.earned = Today();
}

void LocalGamesService::SignOut() {
    mSignedIn = false;
    Write();
}

// Keeps the larger of the old and new percentages: 60 followed by 40 stays 60, and 150 is stored
// as 100. A NaN is ignored, because std::max returns its first argument when the comparison is
// false. An identifier not seen before starts from 0.
void LocalGamesService::ReportProgress(const std::string& id, double percent, const Done& done) {
    Progress& progress = mProgress[id];
    // Progress never goes back, as on the online services.
    progress.percent = std::clamp(std::max(progress.percent, percent), 0.0, 100.0);
    MarkEarned(progress);
    Write();
    Finish(done, true);
}

void LocalGamesService::IncrementAchievement(const std::string& id, int steps, const Done& done) {
    // Zero or negative steps are refused before the map is touched, so they neither create a
    // record nor lower one.
    if (steps <= 0) return Finish(done, false);
    Progress& progress = mProgress[id];
    // The sum is made in 64 bits because two ints could overflow before the cap applies. With
    // 9999990 steps kept, adding 50 stores 10000000.
    progress.steps = static_cast<int>(std::min<std::int64_t>(std::int64_t{progress.steps} + steps, kMaximumSteps));
    MarkEarned(progress);
    Write();
    Finish(done, true);
}

// Inserts the score in its place on a descending board, creating the board on its first report,
// and then cuts the board to kScoresKept.
void LocalGamesService::ReportScore(long score, const std::string& leaderboardId, const Done& done, int gameDays, int slot) {
    std::vector<Score>& scores = mScores[leaderboardId];
    // Below the equal scores already kept: the earlier one keeps its place.
    const auto at = std::upper_bound(scores.begin(), scores.end(), score,
                                     [](long value, const Score& kept) { return value > kept.value; });
    scores.insert(at, Score{score, std::max(gameDays, -1), Today(), slot >= 1 && slot <= kSlots ? slot : 0});
    // On a full board, a score no better than the last one is inserted at index 10 and removed
    // again here; the report still counts as a success.
    if (scores.size() > kScoresKept) scores.resize(kScoresKept);
    Write();
    Finish(done, true);
}

// Builds a fresh list from the catalogue on each call and lays the localized texts and the
// player's progress over it. Entries without progress appear as locked with 0 percent.
std::vector<LocalGamesService::Achievement> LocalGamesService::LoadAchievements(std::string_view language) const {
    std::vector<Achievement> list;
    for (const CatalogueEntry& entry : Catalogue()) {
        Achievement achievement{entry.id, entry.title, entry.description, entry.picture, 0.0, 0, {}};
        if (auto localized = entry.texts.find(language); localized != entry.texts.end()) {
            achievement.title = localized->second.title;
            achievement.description = localized->second.description;
        }
        if (auto found = mProgress.find(entry.id); found != mProgress.end()) {
            achievement.percent = found->second.percent;
            achievement.steps = found->second.steps;
            achievement.earned = found->second.earned;
        }
        list.push_back(std::move(achievement));
    }
    for (const auto& [reported, progress] : mProgress) {
        const std::string& id = reported;  // a plain name: lambdas capture no structured binding before C++20 in clang 14
        const bool known = std::any_of(list.begin(), list.end(), [&id](const Achievement& a) { return a.id == id; });
        // With no catalogue entry to describe it, the identifier doubles as the title, and the
        // description and picture stay empty.
        if (!known) list.push_back({id, id, {}, {}, progress.percent, progress.steps, progress.earned});
    }
    return list;
}

std::vector<long> LocalGamesService::Scores(const std::string& leaderboardId) const {
    std::vector<long> values;
    for (const Score& score : ScoreEntries(leaderboardId)) values.push_back(score.value);
    return values;
}

std::vector<LocalGamesService::Score> LocalGamesService::ScoreEntries(const std::string& leaderboardId) const {
    auto found = mScores.find(leaderboardId);
    return found == mScores.end() ? std::vector<Score>{} : found->second;
}

// Returns an empty string when the clock cannot be converted or formatted, which the rest of the
// service treats as a date not known. localtime_r fills the caller's own structure instead of a
// shared static one.
std::string LocalGamesService::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    char text[16];
    return std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0 ? std::string{} : std::string(text);
}

}  // namespace game
