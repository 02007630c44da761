#pragma once

#include "base/Immortal.h"

#include <span>
#include <vector>

namespace Engine {

/// The members of a class that are in play, in no order, for a system that visits them all every frame. Joining and
/// leaving take constant time.
template <class Member>
class Roster {
public:
    static std::span<Member* const> All() { return Lists().members; }

    /// A member's place on the roster; it holds one as a field.
    class Seat {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { Leave(); }

        void Take(Member& member) {
            Leave();
            _index = Lists().members.size();
            Lists().members.push_back(&member);
            Lists().seats.push_back(this);
        }

        void Leave() {
            if (_index == None)
                return;
            auto& [members, seats] = Lists();
            members[_index] = members.back();
            seats[_index] = seats.back();
            seats[_index]->_index = _index;
            members.pop_back();
            seats.pop_back();
            _index = None;
        }

    private:
        static constexpr std::size_t None = ~std::size_t{0};
        std::size_t _index = None;
    };

private:
    struct Columns {
        std::vector<Member*> members;
        std::vector<Seat*> seats;
    };

    static Columns& Lists() {
        static Immortal<Columns> lists;
        return *lists;
    }
};

} // namespace Engine
