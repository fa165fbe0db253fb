#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/UserData/RecordTypes.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace fizz {

// A saved number, in whichever width the record keeps it.
class NumberRef {
public:
    NumberRef(int& value) : _value(&value) {}
    NumberRef(int64_t& value) : _value(&value) {}
    NumberRef(BigInt& value) : _value(&value) {}

    BigInt Get() const;
    // A value past the width's range stops at its end.
    void Set(const BigInt& value) const;

private:
    std::variant<int*, int64_t*, BigInt*> _value;
};

// What values of a saved number play makes, and what stands in for one that it cannot make when the good copy's is
// not sound either. Each kind of number has its maker below.
struct Bounds {
    std::function<bool(const BigInt&)> isSound; // None: any value is sound.
    std::function<BigInt(const BigInt&)> nearest;
    // For a moment: the latest that it can be on this device's clock, which is now for a moment when something
    // happened or has begun, and the next boundary from now for the start of the next day or week. A copy from another
    // device's clock may hold a later one, which reads as this latest here.
    std::function<BigInt()> latest = {};

    bool IsSound(const BigInt& value) const { return !isSound || isSound(value); }
    // What a saved number plays as: itself when it is sound, and else the good copy's when that is, and else the
    // nearest sound value.
    BigInt Mended(const BigInt& value, const std::optional<BigInt>& copy) const;
};

// The kinds, and what stands in for a value outside their bounds:
//  - an amount, a count or a length of time: from 0 on, and else 0;
//  - a number within two ends: the nearer end, or `instead` when one is given;
//  - a count or a length that play stops at a top of the tables: from 0 to it, and else the nearer end, or `instead`
//    when one is given (0 where the top would pay out what was never earned);
//  - a count of today's uses: from 0 to the day's limit, and else the limit, so that a count that cannot be gives
//    nothing again before tomorrow;
//  - a moment: from the year 2000 on (0 too where it stands for never), and else now, so that it pays no absence
//    that never was: the local now, or `instead` (the universal now for a universal moment, or the next boundary of a
//    day or week from now for one);
//  - a moment when something happened, local or universal: a moment whose `instead` is now; in a copy from another
//    device's clock it may be later than now on this one, and then reads as now;
//  - the start of the next day or week: a moment whose `instead` is the next one from now; in a copy from another
//    device's clock it may be later than that, and then reads as that, so that none waits longer than its length;
//  - a universal moment that has begun: not later than now either, and else now;
//  - a name of a row of the tables, or a value worked out anew at every load: any value;
//  - a name of a row that must stay that row's, such as what a costume is: any value but the ends of its field's
//    range, which a number too wide for the field is read as and which name no row, and else the nearer value within.
Bounds Amount();
Bounds Within(BigInt low, BigInt high, std::optional<BigInt> instead = {});
// The top is read only for a number above 0, so that a record that holds none asks nothing of the tables.
Bounds UpTo(std::function<BigInt()> top, std::optional<BigInt> instead = {});
Bounds UsedToday(std::function<BigInt()> limit);
Bounds Moment(bool isNeverAllowed = false, std::function<int64_t()> instead = {});
Bounds Stamp(bool isUniversal, bool isNeverAllowed = false);
Bounds NextStart(std::function<int64_t()> next);
Bounds Begun();
Bounds AnyValue();
Bounds RowName();

// A stamp that a record of the older form kept in local time, in universal time. Only a moment of the calendar moves:
// never (0) stays, and so does a value past the calendar's end, such as a number too wide for its field, so that the
// bounds see it as it was saved and the good copy's stands in for it.
int64_t LocalStampToUniversal(int64_t ticks);

// A walk over every number that the record holds, each with its bounds and with the good copy's same number when the
// copy holds one. Each record lists its numbers in a `Numbers` beside its `Fields`:
//
//     walk.Add("the piggy bank's count", piggyBankCount, copy.piggyBankCount, Amount());
//     walk.Each("the purchases of", _userPurchaseHistory, copy._userPurchaseHistory, Amount(), &Purchase::count);
//
// `what` and the entry's key name the number in the log.
class NumberWalk {
public:
    virtual ~NumberWalk() = default;

    virtual void Visit(std::string_view what, const std::string& key, NumberRef value, std::optional<BigInt> copy,
                       const Bounds& bounds) = 0;

    template <class T>
    void Add(std::string_view what, T& value, const T& copy, const Bounds& bounds)
    {
        Visit(what, {}, value, BigInt(copy), bounds);
    }

    // Each entry of a map, by its key, or a member of each: `member` is a pointer to it or a function that gives it.
    // `bounds` is one Bounds for all, or a function of the key and the entry that gives each its own.
    template <class Map, class Member = std::identity>
    void Each(std::string_view what, Map& map, const Map& copy, const auto& bounds, Member member = {})
    {
        for (auto entry = map.begin(); entry != map.end(); ++entry) {
            const auto copied = copy.find(entry->first);
            std::optional<BigInt> copyValue;
            if (copied != copy.end()) {
                copyValue = BigInt(std::invoke(member, copied->second));
            }
            Visit(what, fmt::format("{}", entry->first), std::invoke(member, entry.value()), std::move(copyValue),
                  BoundsOf(bounds, entry->first, entry->second));
        }
    }

    // Each item of a list, beside the item in the same place of the copy's list.
    template <class List, class Member = std::identity>
    void EachItem(std::string_view what, List& list, const List& copy, const Bounds& bounds, Member member = {})
    {
        for (size_t place = 0; place < list.size(); ++place) {
            std::optional<BigInt> copyValue;
            if (place < copy.size()) {
                copyValue = BigInt(std::invoke(member, copy[place]));
            }
            Visit(what, fmt::format("{}", place + 1), std::invoke(member, list[place]), std::move(copyValue), bounds);
        }
    }

private:
    template <class Key, class Entry>
    static Bounds BoundsOf(const auto& bounds, const Key& key, const Entry& entry)
    {
        if constexpr (std::invocable<decltype(bounds), const Key&, const Entry&>) {
            return bounds(key, entry);
        } else {
            return bounds;
        }
    }
};

} // namespace fizz
