#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace fizz::drive {

class Bot;

// One thing that a player does now and then. The bot asks its chores in order, and starts again from the first
// whenever one has done something.
class Chore {
public:
    // The bot can only be waiting for what its last chore was about; the name says so in a failure.
    explicit Chore(std::string_view choreName) : name(choreName) {}
    virtual ~Chore() = default;

    const std::string_view name;

    // Does the chore once if it is due, and says whether it was. Finding that it is not must be cheap.
    virtual bool Do(Bot& bot) = 0;
};

// The order of the chores; those of one rank keep the order that they were added in.
enum class Rank {
    OpenPopup, // Answers a popup that has opened by itself. Only this rank is asked while one is open.
    Claim,     // Rewards, and moving on.
    Mission,   // What a mission asks for and ordinary work does not bring about.
    Spend,
    Work,
    Spare, // When there is nothing better to do.
};

// Each group of chores lives in a file of its own under Chores/, and is added in All.
class Chores {
public:
    struct Entry {
        Rank rank;
        std::unique_ptr<Chore> chore;
    };

    static Chores All();

    template <class T, class... Args>
    void Add(Rank rank, Args&&... args)
    {
        Insert({rank, std::make_unique<T>(std::forward<Args>(args)...)});
    }

    const std::vector<Entry>& InOrder() const { return _entries; }

private:
    void Insert(Entry entry);

    std::vector<Entry> _entries;
};

void AddPurchaseChores(Chores& chores);
void AddUpgradeChores(Chores& chores);
void AddProgressChores(Chores& chores);
void AddMartChores(Chores& chores);
void AddShopChores(Chores& chores);
void AddMissionChores(Chores& chores);
void AddVipChores(Chores& chores);

} // namespace fizz::drive
