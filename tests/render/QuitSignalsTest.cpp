#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include "QuitSignals.h"

// Each signal that ends a program is taken off the process by the watcher, which wakes an SDL
// event wait with a quit event; nothing of the default action (the end of the process) happens.
TEST(QuitSignals, EachStopSignalBecomesAQuitEventForTheWaitingLoop) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        QuitSignals signals;
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(signal);
            ASSERT_EQ(kill(getpid(), signal), 0);
            SDL_Event event;
            bool quit = false;
            // Generous: the watcher runs when the machine lets it.
            for (int tries = 0; tries < 100 && !quit; ++tries) {
                quit = SDL_WaitEventTimeout(&event, 100) == 1 && event.type == SDL_QUIT;
            }
            EXPECT_TRUE(quit);
            EXPECT_TRUE(signals.received());
        }
    }
    SDL_Quit();
}
