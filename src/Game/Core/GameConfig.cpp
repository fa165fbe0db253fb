/*
 * Answers lookups of settings, goods types, card ids and languages. Settings are read from the
 * configuration table anew on each call. The language functions work from the fixed Languages rows
 * instead, which tie a game language to its device language, tag, own name and country;
 * GetCurrentLanguage turns to the saved settings.
 */
#include "Game/Core/GameConfig.h"

#include "Engine/Base/Log.h"
#include "Engine/Text/Typesetter.h"
#include "Game/Table/ConfigTables.h"
#include "Game/UserData/UserSettingData.h"

namespace fizz::GameConfig {
namespace {

struct LanguageFacts {
    Language language;
    std::string_view tag;
    SystemLanguage systemLanguage;
    std::string_view displayName;
    // Rows that name no country, English among them, keep this text.
    std::string_view country = "None";
};

// The first is the one for any other device language.
constexpr LanguageFacts Languages[] = {
    {Language::_String_En, "en", SystemLanguage::English, "English"},
    {Language::_String_Ko, "ko", SystemLanguage::Korean, "한국어", "KR"},
    {Language::_String_Ja, "ja", SystemLanguage::Japanese, "日本語", "JP"},
    {Language::_String_DE, "de", SystemLanguage::German, "Deutsch", "DE"},
    {Language::_String_ES, "es", SystemLanguage::Spanish, "Español"},
    {Language::_String_Fr, "fr", SystemLanguage::French, "Français", "FR"},
    {Language::_String_ID, "id", SystemLanguage::Indonesian, "Bahasa Indonesia"},
    {Language::_String_pt_PT, "pt", SystemLanguage::Portuguese, "Português(BR)"},
    {Language::_String_th, "th", SystemLanguage::Thai, "ไทย", "TH"},
    {Language::_String_vi, "vi", SystemLanguage::Vietnamese, "Tiếng Việt", "VN"},
    {Language::_String_zh_CN, "zh-CN", SystemLanguage::ChineseSimplified, "中文 (简体)"},
    {Language::_String_zh_TW, "zh-TW", SystemLanguage::ChineseTraditional, "中文 (繁體)"},
    {Language::_String_ru, "ru", SystemLanguage::Russian, "Русский"},
};

const LanguageFacts& FactsOf(SystemLanguage systemLanguage)
{
    if (systemLanguage == SystemLanguage::Chinese) {
        // The table has no row for plain Chinese; without this step it would fall through to
        // English.
        systemLanguage = SystemLanguage::ChineseSimplified;
    }
    const auto* found = std::ranges::find(Languages, systemLanguage, &LanguageFacts::systemLanguage);
    return found != std::end(Languages) ? *found : Languages[0];
}

} // namespace

float GetConfigData(std::string_view key)
{
    const ConfigTableData& setting = GetTable<ConfigTable>().GetData(key);
    // An empty Key marks a missing row. It is logged and not thrown, so the caller carries on with
    // that row's Value.
    if (setting.Key.empty()) {
        log::Error("There is no setting {}", key);
    }
    return setting.Value;
}

// The ids come as floats because every setting is one; SetTipText turns its pick into an int to
// look up the text.
std::array<float, 8> TipTextIndexes()
{
    return {Const_Loading_Tip_Random1(), Const_Loading_Tip_Random2(), Const_Loading_Tip_Random3(),
            Const_Loading_Tip_Random4(), Const_Loading_Tip_Random5(), Const_Loading_Tip_Random6(),
            Const_Loading_Tip_Random7(), Const_Loading_Tip_Random8()};
}

GoodsType GetGoodsType(int itemIndex)
{
    // The cast alone would let through numbers that name no enumerator, so the result is checked
    // first.
    return IsDefined(GoodsType(itemIndex)) ? GoodsType(itemIndex) : GoodsType::None;
}

int GetCostumeCardItemIndex(GradeType gradeType, CostumeType costumeType)
{
    // Each grade has three cards in a row: for head and vehicle, for the body, for the accessory.
    constexpr int CardBase = 45000;
    const int slot = costumeType == CostumeType::Body ? 1 : costumeType == CostumeType::Accessory ? 2 : 0;
    const bool isGrade = gradeType >= GradeType::Common && gradeType <= GradeType::Epic;
    // A grade of value 2 with Body gives 45000 + 1 + 4 = 45005; a grade out of range adds nothing
    // beyond the slot.
    return CardBase + slot + (isGrade ? 3 * int(gradeType) - 2 : 0);
}

Language GetCurrentLanguage()
{
    return UserSettingData::SavedLanguage();
}

Language GetSystemLanguage(SystemLanguage systemLanguage)
{
    return FactsOf(systemLanguage).language;
}

Language GetUsableLanguage(Language saved)
{
    // A saved value without a row here gives way to the device's language, which in turn falls
    // back to English.
    const bool isOurs = std::ranges::find(Languages, saved, &LanguageFacts::language) != std::end(Languages);
    return isOurs ? saved : GetSystemLanguage();
}

std::string GetLanguageCode(SystemLanguage systemLanguage)
{
    return std::string(FactsOf(systemLanguage).country);
}

std::string GetLanguageTag(Language language)
{
    const auto found = std::ranges::find(Languages, language, &LanguageFacts::language);
    return std::string((found != std::end(Languages) ? *found : Languages[0]).tag);
}

void TypesetIn(Language language)
{
    Typesetter::Get().SetLanguage(GetLanguageTag(language));
}

std::string GetLanguageDisplayName(Language language)
{
    const auto* found = std::ranges::find(Languages, language, &LanguageFacts::language);
    // Without a row, ToString supplies the text, where GetLanguageTag would fall back to the
    // English row.
    return found != std::end(Languages) ? std::string(found->displayName) : ToString(language);
}

} // namespace fizz::GameConfig
