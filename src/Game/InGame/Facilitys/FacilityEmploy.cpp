#include "Game/InGame/Facilitys/FacilityEmploy.h"

#include "Game/Table/ProductTables.h"

namespace fizz {

void FacilityEmploy::InitProcess()
{
    LookUpNpc();
}

void FacilityEmploy::PurchasedCB(bool isLoad)
{
    FacilityBase::PurchasedCB(isLoad);
    if (_npcIndex <= 0) {
        LookUpNpc();
        npcCount = 0;
    }
}

void FacilityEmploy::LookUpNpc()
{
    const ProductTableData& product = GetTable<ProductTable>().GetData(ProductIndex());
    _npcIndex = facilityType == FacilityType::Maker ? product.MakeNpc : product.DisplayNpc;
}

} // namespace fizz
