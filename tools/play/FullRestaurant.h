#pragma once

// A restaurant with nothing left to buy: the top level, every feature, both floors, every table and every dish, and
// each post held by the best of the staff. Soak tests and benchmarks start from it once the game is playing.
namespace play {

// Unlocks and furnishes everything, hires the whole staff and fills the posts.
void FurnishEverything();
// Buys a facility if need be and puts it in place.
void Furnish(int facilityId);
// Gives each vacant post to the best free member of its job, sparing the one post that has no waiter to spare.
void FillPosts();

}  // namespace play
