// The rules text and the picture tutorials. Raise their versions in data/tutorials.json after a change: clients cache
// them.
#pragma once

namespace korvel::standin {

class Server;

void ServeTutorials(Server& server);

}  // namespace korvel::standin
