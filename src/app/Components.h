#pragma once

namespace glimmora {

// Makes every component of every layer known to the current world by name.
void RegisterAllComponents();

}  // namespace glimmora
