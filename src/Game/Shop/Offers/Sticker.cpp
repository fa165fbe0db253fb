#include "Game/Shop/Offers/Sticker.h"

#include "Engine/Base/Parse.h"
#include "Game/Core/GameUtil.h"
#include "Game/Table/ConfigTables.h"

namespace fizz {

// A row writes a word as a text's id, so that it follows the language; a figure it writes as it is.
void Sticker::Show(std::string_view words) const
{
    object->SetActive(!words.empty());
    const int id = ParseInt(words).value_or(0);
    text->SetText(id != 0 && GetTable<StringTable>().Contains(id) ? GameUtil::GetDes(id) : std::string(words));
}

} // namespace fizz
