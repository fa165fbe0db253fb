#pragma once

#include "Engine/Base/BigInt.h"
#include "Engine/Base/Ref.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {

// What each product has sold on a stage, summed up for the developers whenever the missions move on. The game does not
// start it.
class StageLogManager : public Object {
public:
    struct ProductLogData {
        int productIndex = 0;
        int productCount = 0;
        BigInt productSalesAmount;

        static void Members(auto& self, auto&& member)
        {
            member("productIndex", self.productIndex);
            member("productCount", self.productCount);
            member("productSalesAmount", self.productSalesAmount);
        }
    };

    static StageLogManager& Instance();

    void Init();
    void Reset();
    void LogProduct(int productIndex, int productCount, const BigInt& productSalesAmount);

    // The first call only switches the logging on.
    void OnUpdateStageMissionList();

    // A line to a product: its name, count, takings and share of all that was sold.
    std::string Summary() const;

    void LoadStageLogData();
    void SaveStageLogData() const;

private:
    IdMap<ProductLogData> _productLogData;
    bool _isInit = false;
    bool _isStageLog = false;
};

} // namespace fizz
