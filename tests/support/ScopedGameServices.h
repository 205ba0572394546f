#pragma once
// Installs a changed service table for one test and puts the previous one back afterwards.
#include "game/shell/GameServices.h"
#include "support/GameModulesForTests.h"

class ScopedGameServices {
  public:
    // `services` starts as the test program's table (support/GameModulesForTests.h), for the test
    // to change.
    ScopedGameServices()
        : services(pello::GameModulesForTests::services()), saved_(pello::GameServices::shared()) {}
    ~ScopedGameServices() { pello::GameServices::install(saved_); }
    ScopedGameServices(const ScopedGameServices&) = delete;
    ScopedGameServices& operator=(const ScopedGameServices&) = delete;

    // Makes `services` the shared table.
    void install() { pello::GameServices::install(services); }

    pello::GameServices services;

  private:
    pello::GameServices saved_;
};
