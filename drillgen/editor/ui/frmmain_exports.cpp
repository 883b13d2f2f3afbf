// The document exports: 导出为WORD文件 / tbword and 导出为EXCEL文件 / tbexcel.
// They read the model's sheet and levelParams and show their progress in PBar.

#include "frmmain.h"

namespace drillgen {

void Frmmain::connectExports()
{
}

}  // namespace drillgen
