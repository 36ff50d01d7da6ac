#pragma once

namespace ECS::Battle {

// The kind of a round: it picks the arena and the score type of the staff.
enum class BattleStyle { Cook = 0, Efficiency = 1, Experience = 2 };

// A role's job: its StaffConfig `job`; judges are 101.
enum class RoleType { None = 0, Waiter = 1, Bill = 2, Greeter = 3, Washer = 4, PrepareFood = 5, Cook = 6, Judge = 101 };

}  // namespace ECS::Battle

// How a pair or a judge saw a contest; the framework's battle events carry them.
enum class BattleResult : int { win = 1, fail = 2, draw = 3 };
enum class JudgeResult : int { win = 1, fail = 2, draw = 3 };
