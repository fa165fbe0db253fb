/*
 * Holds what the tests share: announced errors, a temporary folder and a time zone switch. A log
 * listener checks errors against the announced ones as they come, and a googletest listener
 * settles the account and removes the folder after each test.
 */
#include "Support/TestMain.h"

#include "Engine/Base/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace fizz::test {
namespace {

struct ExpectedError {
    std::string fragment;
    bool wasLogged = false;
};

std::vector<ExpectedError> expectedErrors;
std::filesystem::path folder;

void OnLog(log::Level level, std::string_view message)
{
    if (level != log::Level::Error) {
        return;
    }
    bool isExpected = false;
    // The loop does not stop at the first match, so one message can fulfil several announcements.
    for (ExpectedError& expected : expectedErrors) {
        if (message.find(expected.fragment) != std::string_view::npos) {
            expected.wasLogged = true;
            isExpected = true;
        }
    }
    EXPECT_TRUE(isExpected) << "Logged error: " << message;
}

class Housekeeper : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        // The exchange empties the list before the next test. This runs after the fixture is
        // destroyed, so errors logged by its destructor still count.
        for (const ExpectedError& expected : std::exchange(expectedErrors, {})) {
            EXPECT_TRUE(expected.wasLogged) << "No error was logged with: " << expected.fragment;
        }
        if (!folder.empty()) {
            std::filesystem::remove_all(std::exchange(folder, {}));
        }
    }
};

} // namespace

void ExpectError(std::string fragment)
{
    expectedErrors.push_back({std::move(fragment)});
}

const std::filesystem::path& Folder()
{
    if (folder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "fizz-test-XXXXXX";
        // mkdtemp writes the name it chose over the X's, so `pattern` then holds the real path.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("Cannot make a temporary folder");
        }
        folder = pattern;
    }
    return folder;
}

TimeZone::TimeZone(const char* zone)
{
    // An unset TZ stays nullopt, so the destructor can unset it again and not leave an empty
    // value.
    if (const char* former = std::getenv("TZ")) {
        _former = former;
    }
    setenv("TZ", zone, true);
    tzset();
}

TimeZone::~TimeZone()
{
    if (_former) {
        setenv("TZ", _former->c_str(), true);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

} // namespace fizz::test

int main(int argc, char** argv)
{
    setenv("XDG_CONFIG_HOME", "/nonexistent", true); // The settings of whoever runs the tests stay out of them.
    testing::InitGoogleMock(&argc, argv);
    // googletest owns the listener from here on. End events go to the last one appended first, so
    // its failures are recorded before the result is printed.
    testing::UnitTest::GetInstance()->listeners().Append(new fizz::test::Housekeeper);
    const fizz::log::Listener listener(fizz::test::OnLog);
    return RUN_ALL_TESTS();
}
