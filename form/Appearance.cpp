#include "form/Appearance.h"

#include "form/FormDescription.h"

namespace Unit1 {

void styleForm(TForm1 &form) {
    form.setFixedSize(kClientWidth, kClientHeight);
}

void styleComponent(QWidget *, const ComponentRow &) {
}

} // namespace Unit1
