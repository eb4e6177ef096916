#pragma once

// Tells the game platform which machine starts the client: one GET of the "pm" address with
// the MAC text filled in. The answer, and any failure, is ignored: always true.
bool NotifyPlatform();
