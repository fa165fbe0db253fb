/*
 * Checks how a TOML file is laid over the default settings and how its mistakes are reported.
 * LoadWith writes the text to mine.toml in the test's folder and loads it from there. Errors
 * arrive as SettingsError, whose message names the file and line.
 */
#include "Platform/Settings.h"

#include "Support/EngineTest.h"

#include <fstream>

namespace fizz::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public EngineTest {
protected:
    static Settings LoadWith(std::string_view text)
    {
        // Each call truncates the file, and the temporary stream closes before Load reads it.
        std::ofstream(Folder() / "mine.toml") << text;
        return Settings::Load(Folder() / "mine.toml");
    }
};

TEST_F(SettingsTest, AFileOverridesOnlyWhatItNames)
{
    const Settings settings = LoadWith("[faults]\nads = 'hang'\n[remote]\nCount = 45.5\nSwitch = true");
    EXPECT_EQ(settings.faults.ads, Fault::hang);
    // Remote values are kept as text whatever their TOML type, so the number and the boolean are
    // compared as strings.
    EXPECT_EQ(settings.remote.at("Count"), "45.5");
    EXPECT_EQ(settings.remote.at("Switch"), "true");
    EXPECT_EQ(settings.remote.at("SHOW_PRIVACY_POLICY_POPUP_ON_START"), "false");
    EXPECT_EQ(settings.server.defaultBearerKey, "");
    EXPECT_THAT(settings.sdk.eventIds, testing::Each(testing::Pair(testing::_, testing::Ne(""))));
}

TEST_F(SettingsTest, AWrongSettingIsReportedWithFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[ads]\n\napp = 'x'", "mine.toml:3: there is no setting ads.app"},
        {"[ads]\napp_id = 7", "mine.toml:2: ads.app_id must be a text"},
        {"[faults]\nads = 'slow'", R"(mine.toml:2: faults.ads must be one of "none", "fail", "hang", "nonsense")"},
        {"[sdk]\noffline_check_interval = 0", "mine.toml:2: sdk.offline_check_interval must be a number above 0"},
        {"[sdk]\necho_servers = []", "mine.toml:2: sdk.echo_servers must be a list"},
        {"[remote]\nList = [1]", "mine.toml:2: remote.List must be"},
        {"\n[ads", "mine.toml:2: "},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { LoadWith(text); }, ThrowsMessage<SettingsError>(HasSubstr(message)));
    }
    EXPECT_THROW(Settings::Load(Folder() / "missing.toml"), SettingsError);
}

} // namespace
} // namespace fizz::test
