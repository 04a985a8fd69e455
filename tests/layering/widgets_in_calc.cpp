// Built as a calculation is built: this include must not compile.
#include <QWidget>

int widgetsInCalculation() { return sizeof(QWidget); }
