// The 工具 menu from 珠心算出题器 on: each item hands over to the arithmetic
// tools, which read the result box and operand fields through the window.

#include "frmmain.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace abacus {
namespace {

class ToolsWindow : public ToolsHost {
public:
    ToolsWindow(AbacusModel& model, QLineEdit* firstOperand) : m_model(model), m_firstOperand(firstOperand) {}

    QString resultText() const override { return m_model.resultText(); }
    QString operandText(int field) const override { return m_model.demonstrator().operand(field); }
    bool refusedInTest() override { return m_model.refusedInTest(); }
    void focusFirstOperand() override { m_firstOperand->setFocus(); }
    void putOnClipboard(const QString& text) override
    {
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(text);
    }

private:
    AbacusModel& m_model;
    QLineEdit* m_firstOperand;
};

}  // namespace

void Frmmain::connectTools()
{
    m_toolsHost = std::make_unique<ToolsWindow>(*m_model, m_txtss[0]);
    m_tools = std::make_unique<ArithmeticTools>(*m_toolsHost, *m_platform.dialogs, *m_platform.desktop);
    const std::pair<int, void (ArithmeticTools::*)()> items[] = {
        {1, &ArithmeticTools::startDrillgen},        {3, &ArithmeticTools::startCalculator},
        {4, &ArithmeticTools::evaluateExpression},   {5, &ArithmeticTools::amountInCapitals},
        {6, &ArithmeticTools::factoriseNumber},      {7, &ArithmeticTools::findLeastCommonMultiple},
        {8, &ArithmeticTools::findGreatestCommonDivisor},
    };
    for (const auto& [index, tool] : items) {
        connect(m_menutool[index], &QAction::triggered, this, [this, tool = tool] {
            actOnBoard();  // the result box as the pupil sees it
            (m_tools.get()->*tool)();
        });
    }
}

}  // namespace abacus
