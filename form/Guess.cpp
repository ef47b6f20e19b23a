// A guess on the letter keys.

#include "form/GameState.h"
#include "form/TForm1.h"

namespace Unit1 {

void TForm1::Button1Click(Button *) {
}

} // namespace Unit1
