#pragma once

// The registrations that follow the start of the managers: what can trigger a feature or a guide, and what reacts.
namespace InitEx {

void Init();

}  // namespace InitEx
