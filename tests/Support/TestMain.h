#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What every test can rely on: a folder of its own, and failing when an error is logged that it did not expect.
namespace fizz::test {

// Announces that the running test is to log an error holding this text, once or more. The test fails when it does not.
void ExpectError(std::string fragment);

// An empty folder for the running test, removed when the test ends.
const std::filesystem::path& Folder();

// Puts the machine's clock in another time zone (a value of TZ) for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone);
    ~TimeZone();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> _former;
};

} // namespace fizz::test
