/*
 * Looks up store prices by purchase key, reports purchases and forces the save that ends them.
 */
#include "Game/Shop/Offers/StoreFront.h"

#include "Engine/Base/Random.h"
#include "Engine/Engine.h"
#include "Game/Service/KenroSdk/Event.h"
#include "Game/Table/ShopTables.h"
#include "Game/UserData/UserDataManager.h"

namespace fizz {

std::string StoreFront::PriceLabel(std::string_view purchaseKey)
{
    return GetTable<StorePriceTable>().GetData(purchaseKey).Label;
}

void StoreFront::LogPurchase(std::string_view purchaseKey, std::string itemName)
{
    const StorePriceTableData& price = GetTable<StorePriceTable>().GetData(purchaseKey);
    // Cents become a decimal amount, 499 giving 4.99; dividing by a whole 100 could drop the
    // fraction. The fresh Guid keeps two purchases of one key apart.
    KenroSdk::Event::LogIAP(price.Currency, price.Cents / 100.0, Engine::Get().idRandom().Guid(),
                            std::string(purchaseKey), std::move(itemName));
}

void StoreFront::CompletePurchase()
{
    UserDataManager::RequestSave(SavePriority::Force);
}

} // namespace fizz
