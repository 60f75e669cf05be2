// Returns the constant 1, taking no arguments and reading no state.
int vesko_tmp(){return 1;}
