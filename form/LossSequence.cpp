// The timed collapse after the sixth mistake.

#include "form/GameState.h"
#include "form/TForm1.h"

namespace Unit1 {

void TForm1::Timer1Timer(Timer *) {
}

} // namespace Unit1
