// The one error line every routine prints on standard output.
#pragma once

// Prints "Quillworks :) /  Error : <message> \n".
void erreurafficher(const char *message);
