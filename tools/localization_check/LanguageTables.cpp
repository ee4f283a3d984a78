/*
 * Builds the table list by pairing each localization member of the controller with its lookup
 * method. The entries keep pointers to members and no controller, so the caller passes one in:
 * load writes into it and displayed later reads from it.
 */
#include "LanguageTables.h"

#include "game/Localization/LocalizationController.h"

namespace tools {
namespace {

using game::LocalizationController;

// Key is deduced from the lookup's parameter and Localization from the data member, independently,
// so the compiler does not notice a table paired with another table's lookup.
template <typename Key, typename Localization>
LanguageTable Table(Localization LocalizationController::*table,
                    std::string (LocalizationController::*lookup)(Key) const) {
    return {FileName(Localization::kAssetPath), Localization::kArrayField, game::EnumNames<Key>(),
            [table](LocalizationController& controller, const nlohmann::json& document) {
                return (controller.*table).Load(document);
            },
            [lookup](const LocalizationController& controller, std::size_t row) {
                // Rows follow the enum's order, as the names in keys do, so row 0 is the first
                // member.
                return (controller.*lookup)(game::MemberAt<Key>(row));
            }};
}

}  // namespace

const std::vector<LanguageTable>& LanguageTables() {
    // Static, so references to the elements stay valid after the call; LocalizationCheck keeps
    // them for its whole run.
    static const std::vector<LanguageTable> tables{
        Table(&LocalizationController::resourceLocalization, &LocalizationController::GetLocalizedResourceName),
        Table(&LocalizationController::itemLocalization, &LocalizationController::GetLocalizedItemName),
        Table(&LocalizationController::buildingLocalization, &LocalizationController::GetLocalizedBuildingName),
        Table(&LocalizationController::jobLocalization, &LocalizationController::GetLocalizedJobName),
        Table(&LocalizationController::traitLocalization, &LocalizationController::GetLocalizedTraitName),
        Table(&LocalizationController::energyLocalization, &LocalizationController::GetLocalizedEnergyName),
        Table(&LocalizationController::hungerLocalization, &LocalizationController::GetLocalizedHungerName),
        Table(&LocalizationController::messageLocalization, &LocalizationController::GetLocalizedMessages),
        Table(&LocalizationController::interfaceLocalization, &LocalizationController::GetLocalizedInterface),
        Table(&LocalizationController::cutsceneLocalization, &LocalizationController::GetLocalizedCutscene),
    };
    return tables;
}

}  // namespace tools
