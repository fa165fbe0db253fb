#pragma once

#include "Engine/Widgets/InputField.h"
#include "Engine/Widgets/Label.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupBase.h"
#include "Game/UserData/Cloud/SaveLoadManager.h"

namespace fizz {

// A screen that shows when the cloud copy was made. It keeps what it has fetched, for as long as the account is the
// same.
class PopupCloudCopy : public PopupBase {
public:
    Ref<Label> recentDateText;

    void ClearCachedData() { _cachedData.reset(); }

protected:
    // Both are empty when the account has no copy.
    struct Copy {
        std::string date;
        std::string gamedata;
    };

    // Null until it has been fetched.
    const Copy* CachedCopy() const;

    // Shows the date, fetching the copy first when need be; `fetched` hears how such a fetch went.
    void SetRecentDate(Callback<bool> fetched);

private:
    void ShowRecentDate();

    std::optional<Copy> _cachedData;
    std::string _cachedUserId;
};

class PopupDataSave : public PopupCloudCopy {
public:
    Ref<CommonButton> saveButton;

    using PopupBase::ShowPopup;
    void ShowPopup(Callback<> saveCallBack);

private:
    void InitializePopup() override;
    void RefreshDate();
    void Save();
    void OnSaved(const SaveLoadManager::Result_SaveLoadData& saved);

    // The copy on its way, and the account whose cloud it goes to. Once it has arrived, this device keeps it: a copy
    // that it loads from the same account's cloud later holds no moment earlier than this one did.
    struct Sending {
        std::string account;
        std::string gamedata;
    };

    Callback<> _saveCallBack;
    Sending _sending;
};

// Replaces the whole of the player's record with the cloud copy, and builds the game anew around it. The copy's
// moments hold nothing of this device's clock, and none goes back from what the copy held when this device last sent
// it to the same account's cloud: a day, a week or a wait begun here is not begun again when the copy passed through a
// device whose clock is behind, and the time away is counted at most from when it left. The copy is bounded before
// anything of it is written, and what the game then plays is on the disk at once.
class PopupDataLoad : public PopupCloudCopy {
public:
    Ref<CommonButton> loadButton;

    void ShowPopup() override;

private:
    void InitializePopup() override;
    void LoadCopy();
};

// Asks for a word before an account is deleted. Nothing follows from it yet.
class PopupDeleteAccount : public PopupBase {
public:
    Ref<InputField> inputField;
    Ref<CommonButton> deleteButton;

    // The word to type, as it stands, capitals and all.
    static constexpr std::string_view ConfirmWord = "DELETE";

    void ShowPopup() override;

private:
    void InitializePopup() override;
    void OnClickDelete();
};

} // namespace fizz
