#pragma once

#include "form/Scale.h"

#include <QWidget>

namespace Unit1 {

class TForm1;
struct ComponentRow;

// The form's own look: client size, background, default font. Measures the
// default font and returns the scale at which the layout is to be built.
ui::Scale styleForm(TForm1 &form);
// A component's font, colours and character set from its row of the form
// description, and the scale its design positions follow.
void styleComponent(QWidget *component, const ComponentRow &row, const ui::Scale &scale);

// Makes the next forms measure `pixels` of text height for their default
// font instead of measuring it, so a test can build the layout at another
// scale; 0 measures the font again.
void setMeasuredTextHeight(int pixels);

} // namespace Unit1
