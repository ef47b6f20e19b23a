#pragma once

#include <QWidget>

namespace Unit1 {

class TForm1;
struct ComponentRow;

// The form's own look: size, background, default font.
void styleForm(TForm1 &form);
// A component's font and colours from its row of the form description.
void styleComponent(QWidget *component, const ComponentRow &row);

} // namespace Unit1
