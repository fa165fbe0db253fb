#pragma once

#include "Platform/Service.h"

// The game's front to the cloud: its start-up, the remote values, analytics and crash reports.
namespace fizz::FirebaseManager {

// Checks the cloud's services and then fetches the remote values. It ends, well or not, with IsInitFinish.
void Init();
void FetchRemote();
void ReleaseApp();

bool IsInitFinish();
bool IsFirebaseInit();  // The services are there.
bool IsFirebaseLogin(); // The remote values are there; this says nothing of the player's account.

// The values as they were at start-up. An absent one reads as "", -1 and false; an integer that is none, as 0.
std::string getRemoteValueStr(std::string_view key);
int getRemoteValueInt(std::string_view key);
bool getRemoteValueBool(std::string_view key);

void LogEvent(std::string_view name, const Parameters& parameters = {});

// From now on logged errors are reported, except in Europe. A player whose country is not known counts as European.
void InitializeCrashlytics();
bool IsEuropeRegion();
bool RequiresGDPRCompliance();

} // namespace fizz::FirebaseManager
