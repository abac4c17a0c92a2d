#include "playtest/Steps.h"

#include "playtest/ContestSteps.h"
#include "playtest/DressSteps.h"
#include "playtest/FaceCareSteps.h"
#include "playtest/FacePaintSteps.h"
#include "playtest/GenericSteps.h"
#include "playtest/PhotoSteps.h"
#include "playtest/ShellSteps.h"
#include "playtest/ShowSteps.h"

namespace glimmora {

// One line for each kind of steps; those that need the game's own types join here.
void AddAllSteps() {
  AddGenericSteps();
  AddShellSteps();
  AddFaceCareSteps();
  AddFacePaintSteps();
  AddContestSteps();
  AddDressSteps();
  AddShowSteps();
  AddPhotoSteps();
}

}  // namespace glimmora
